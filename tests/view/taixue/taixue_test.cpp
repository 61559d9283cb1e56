#include "view/taixue/taixue_main.h"

#include "harness/at_home.h"
#include "message/kungfu.h"
#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "server/features/items.h"
#include "server/stand_in.h"
#include "view/taixue/ranger_page.h"
#include "view/taixue/realization_main.h"

namespace view::taixue {
namespace {

struct Academy : test::Fixture<test::AtHome> {
    Academy() : Fixture({.m_profile = test::VETERAN}) {}

    // Pages are children tagged 1 to 3; the first visible one is returned, or 0 when none is.
    static int ShownPage() {
        for (int tag = 1; tag <= 3; ++tag)
            if (Named("m_ChildNode").Child(tag).IsVisible()) return tag;
        return 0;
    }
    // Only marks on show count, so a chosen book scrolled out of the list adds nothing.
    static int ChosenCells() {
        int chosen = 0;
        CurScene().Visit([&](Node& node) {
            if (node.Name() == "m_gou" && node.IsShown()) ++chosen;
        });
        return chosen;
    }
};

TEST_F(Academy, OpensOnTheFirstTabAndTheGuideSwitchesToTheSecond) {
    Open(NOTIFY_TAG::KUNGFU_MAIN_OPEN);
    Step(2);
    EXPECT_EQ(ShownPage(), 1);
    VTaixueMainView* academy = CurScreen<VTaixueMainView>();
    ASSERT_NE(academy, nullptr);
    academy->OnClickTab(2);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(academy->m_menuTab->Item(2).IsEnabled()) << "a chosen tab is disabled";
    const bool dot = FindModel<UpgradeManager>().GetIsRedDot();
    // One flag of the manager drives the dots of all three tabs alike.
    for (int tag = 1; tag <= 3; ++tag) EXPECT_EQ(Named("m_reddot").Child(tag).IsVisible(), dot);

    Open(NOTIFY_TAG::KUNGFU_MAIN_OPEN, {2});
    Step(2);
    EXPECT_EQ(ShownPage(), 2) << "as the guide opens it, without a place";
    EXPECT_TRUE(Named("m_ChildNode").Child(2).Find("my_wake")->IsShown());
}

TEST_F(Academy, EachTabComesBackAtItsPlaceFromTheScreenItLeadsTo) {
    const auto cases = std::to_array<std::tuple<int, const char*, const char*>>({
        {1, "my_upgrade", "VupgradeView"},
        {2, "my_wake", "VWakeView"},
        {3, "OnCheck", "VrealizationMain"},
    });
    for (const auto& [tab, button, screen] : cases) {
        Open(NOTIFY_TAG::KUNGFU_MAIN_OPEN, {tab});
        Step(2);
        // Pulls the page 240 points to the left, then leaves it 30 frames to come to rest before
        // the button is tapped.
        Drag({800, 300}, {560, 300});
        Step(30);
        Tap(button);
        WaitFor(screen);
        Tap("m_btnBarReturn");
        WaitFor("VTaixueMainView");
        EXPECT_EQ(ShownPage(), tab) << screen;
        const auto* page = dynamic_cast<const VRangerPage*>(&Named("m_ChildNode").Child(tab));
        ASSERT_NE(page, nullptr);
        // A page back at its start would have offset 0; a negative one shows that the scrolled
        // place was kept.
        EXPECT_LT(page->Offset().x, 0) << screen;
    }
}

struct Realization : Academy {
    Realization() {
        // The book is added before the screen opens, so its list holds the book from the start.
        GetStandIn().EditPlayers([](server::Player& player) { player.Get<server::Items>().Add(1305, 1); });
        Step(2);
        Open(NOTIFY_TAG::KUNGFU_MAIN_OPEN, {3});
        Step(2);
        Tap("OnCheck");
        WaitFor("VrealizationMain");
    }
};

TEST_F(Realization, ABookShowsTheChanceOfANewSlotAndOnlyTheChosenOneIsMarked) {
    EXPECT_FALSE(Named<MenuItem>("onStartPracitce").IsEnabled());
    Expect("请从右侧选择兵书");
    Tap("m_btn");
    Step(2);
    Expect("开启新槽位概率：");
    EXPECT_TRUE(Named<MenuItem>("onStartPracitce").IsEnabled());
    EXPECT_EQ(ChosenCells(), 1);
    // Five books are more than the list shows, so the chosen one's cell is taken for another.
    Drag({772, 100}, {772, 500});
    Step(30);
    EXPECT_EQ(ChosenCells(), 0) << "recycled cells take their mark from the chosen book";
    // Scrolling back shows the mark again without another tap, so the choice outlives its cell.
    Drag({772, 500}, {772, 100});
    Step(30);
    EXPECT_EQ(ChosenCells(), 1);
    // A second tap on the chosen book drops the choice.
    Tap("m_btn");
    Step(2);
    Expect("请从右侧选择兵书");
    EXPECT_EQ(ChosenCells(), 0);
}

TEST_F(Realization, EachRedrawStartsFromTheFourPicturesWhateverIconFailedBefore) {
    const int64_t shown = FindModel<RangerManager>().GetRangerList(0).front()->m_nID;
    const auto push = [&](const std::vector<int32_t>& skills) {
        rules::RangerKungfu record{.m_nRangerID = shown};
        for (const int32_t tmplId : skills) {
            // Ids run from 1 in the order of the skills: with none recorded yet the size is 0 and
            // the id 1, so the nth skill fills the nth slot.
            const int64_t id = static_cast<int64_t>(record.m_slotIdList.size()) + 1;
            record.m_tKungfu[id] = {.m_nId = id, .m_nTmplId = tmplId, .m_nLvl = 1};
            record.m_slotIdList.push_back(id);
        }
        Receive(message::MsgAckRangerKungfus{.mapRangerKf = {{shown, record}}});
        // The push changes only the model; the notification makes the open screen redraw.
        Open(NOTIFY_TAG::KUNGFU_UPDATE);
        Step(2);
    };
    const auto slots = [] {
        std::string seen;
        for (int slot = 1; slot <= 4; ++slot) {
            const bool hasIcon = Named("node_slot").ChildByTag(slot + 4) != nullptr;
            seen += hasIcon ? 'I' : Named("node_slot").Child(slot).IsVisible() ? '-' : '?';
        }
        return seen;
    };
    push({99999, 301});  // the first names a skill that the pack lacks
    // The skill without an icon leaves the picture in slot 1, and must not keep 301 from getting
    // its icon in slot 2.
    EXPECT_EQ(slots(), "-I--");
    push({302});
    EXPECT_EQ(slots(), "I---") << "the forgotten skill's icon is gone, its picture back";
}

TEST_F(Realization, ASkillLearnedComesBackAsTheNoBookState) {
    Tap("m_btn");
    Tap("onStartPracitce");
    Step(10);
    Expect("领悟了");
    Expect("请从右侧选择兵书");
    // The choice is dropped after learning, so the next attempt needs a book to be chosen again.
    EXPECT_FALSE(Named<MenuItem>("onStartPracitce").IsEnabled());
    EXPECT_EQ(ChosenCells(), 0);
}

}  // namespace
}  // namespace view::taixue
