// What a guide finds on the screens that it leads the player through: their names, the callbacks that it runs in the
// player's place, the controls that it lays its highlight over, and a layer for that highlight above all but the
// dialogs that stop play.
#include "harness/at_home.h"
#include "view/chapter/chapter_view.h"
#include "view/chapter/city_select.h"

namespace view {
namespace {

using enum NOTIFY_TAG;
using testing::IsSupersetOf;

struct GuideHooks : test::Fixture<test::AtHome> {
    GuideHooks() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // Whether a touch at each control would reach it, as "101" for three.
    std::string Reached(std::initializer_list<std::string_view> controls) const {
        std::string reached;
        for (const std::string_view control : controls) reached += Find(control) ? '1' : '0';
        return reached;
    }
};

TEST_F(GuideHooks, TheScreensThatAGuideWaitsForGoByTheirNames) {
    std::vector<std::string_view> names;
    for (const ViewManager::Binding& binding : Views().Bindings()) names.push_back(binding.m_class->m_name);
    EXPECT_THAT(names, IsSupersetOf({"VMainMenu", "VChapter", "VCombat", "VCombatResult", "VRangerList", "VLineupMain",
                                     "VScenario"}));
}

TEST_F(GuideHooks, ACallbackRunByNameActsAsItsButton) {
    EXPECT_EQ(Reached({"m_btnRanger", "m_btnLineup", "m_btnSmithy"}), "000");
    EXPECT_TRUE(CallCurrent("OnExpansion"));
    Step(30);
    EXPECT_EQ(Reached({"m_btnRanger", "m_btnLineup", "m_btnSmithy"}), "111");
    EXPECT_FALSE(CallCurrent("OnNoSuchButton", 1));

    Open(VCHAPTER_OPEN_WORLDMAP, {rules::MakeStageTag(0x101, 1), false});
    Step(70);
    EXPECT_EQ(base::Require(CurScreen<chapter::VChapter>(), "campaign").nCityKey, 0x101);
    EXPECT_TRUE(CallCurrent("OnExpansion"));
    Step(30);
    EXPECT_EQ(Reached({"m_btnRanger", "m_btnLineup"}), "11");
    EXPECT_TRUE(CallCurrent("OnSelect"));
    Step(30);
    EXPECT_TRUE(FindPopup<chapter::VChapterSelect>());
    EXPECT_TRUE(ClosePopup(chapter::VChapterSelect::NAME));
    EXPECT_FALSE(ClosePopup(chapter::VChapterSelect::NAME));

    Open(LINEUP_MAINVIEW_OPEN);
    Step(5);
    EXPECT_EQ(Reached({"m_btnOpenList", "OnClickListBtn:2"}), "10");
    EXPECT_TRUE(CallCurrent("OnClickListBtn", 1));
    Step(20);
    EXPECT_EQ(Reached({"m_btnOpenList", "OnClickListBtn:2"}), "01");
}

TEST_F(GuideHooks, AnOverlayLiesOverTheDialogsWhichStillHearBeforeIt) {
    bool confirmed = false;
    VConfirm::PopConfirm("确定吗？", [&] { confirmed = true; });
    Overlays().Add<Layer>()->SwallowTouches(-100);
    EXPECT_EQ(CurScene().Children().back().get(), &Overlays());
    Tap("OnConfirm");
    Step(5);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Reached({"m_btnExpansion"}), "0");
    Overlays().RemoveAllChildren();
    EXPECT_EQ(Reached({"m_btnExpansion"}), "1");
}

}  // namespace
}  // namespace view
