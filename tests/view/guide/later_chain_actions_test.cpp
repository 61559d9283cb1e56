/*
 * Calls the actions behind the later guide chains directly, without starting a guide step, and
 * checks the screen, the way back and the requests that result. The weapon and activity actions
 * report by their return value whether there was something to act on; the story and elite actions
 * are judged by the city shown and by what is left open. A veteran profile supplies weapons and
 * campaign progress, while the default account serves as the player without weapons.
 */
#include "harness/at_home.h"
#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/chapter/city_select.h"
#include "view/guide/awakening_guide.h"
#include "view/guide/hint_guides.h"
#include "view/guide/strengthen_guide.h"
#include "view/smithy/handle_view.h"

namespace view::guide {
namespace {

using enum NOTIFY_TAG;

TEST(LaterChainActions, TheSmithysStepsTakeTheFirstWeapon) {
    test::AtHome veteran(launch::Options{.m_profile = test::VETERAN});
    // The first entry of the weapon list is read before the action runs; the opened piece and the
    // refine request must both carry its id.
    const rules::EquipmentPtr first =
        FindModel<EquipmentManager>().GetEquipmentList(EquipmentManager::FILTER_TYPE::WEAPON, true, 0).front();
    ASSERT_TRUE(OpenFirstWeapon());
    veteran.WaitFor(smithy::VSmithyHandle::NAME);
    EXPECT_EQ(CurScreen<smithy::VSmithyHandle>()->Piece()->m_nID, first->m_nID);
    EXPECT_EQ(Views().GetReturnView()->openType, SMITHY_MAIN_OPEN);
    EXPECT_EQ(Views().GetReturnView()->params.Int(1), 1);

    veteran.HoldRequests();
    ASSERT_TRUE(StrengthenFirstWeapon());
    ASSERT_EQ(veteran.Sent<message::MsgDoRefineEquipment>().size(), 1U);
    EXPECT_EQ(veteran.Sent<message::MsgDoRefineEquipment>().front().m_nEid, first->m_nID);
}

TEST(LaterChainActions, ThePlayerWithoutWeaponsIsLeftWhereHeIs) {
    test::AtHome newcomer;
    newcomer.HoldRequests();
    EXPECT_FALSE(OpenFirstWeapon());
    EXPECT_FALSE(StrengthenFirstWeapon());
    // A few steps give an unwanted screen change or request time to appear before the checks that
    // there is none.
    newcomer.Step(3);
    EXPECT_EQ(newcomer.Screen(), "VMainMenu");
    EXPECT_EQ(Views().GetReturnView(), nullptr);
    EXPECT_TRUE(newcomer.Sent<message::MsgDoRefineEquipment>().empty());
}

TEST(LaterChainActions, TheThirdCitysStoryEndsOnTheCampaignScreenAtThatCity) {
    test::AtHome game(launch::Options{.m_profile = test::VETERAN});
    EXPECT_TRUE(ThirdCityReached());
    PlayThirdCityStory();
    game.WaitFor("VScenario");
    // Each pass taps the story on and lets 30 steps run; the bound of 40 passes keeps a story that
    // does not end from looping for ever.
    for (int line = 0; line < 40 && game.Screen() == "VScenario"; ++line) game.Run("tap 480 320\nstep 30");
    game.WaitFor(chapter::VChapter::NAME);
    EXPECT_TRUE(ShowsCity(THIRD_CITY));
    EXPECT_EQ(Views().GetReturnView(), nullptr) << "the entry that it opened is gone";
}

TEST(LaterChainActions, TheFirstEliteStageIsShownAndTheSelectionClosed) {
    test::AtHome game(launch::Options{.m_profile = test::VETERAN});
    game.Open(VCHAPTER_OPEN_WORLDMAP);
    game.Step(70);
    OpenCitySelection();
    game.Step(30);
    // The popup must be open at this point, or its absence at the end would prove nothing.
    ASSERT_TRUE(FindPopup<chapter::VChapterSelect>());
    ShowFirstEliteStage();
    game.Step(60);
    EXPECT_TRUE(ShowsCity(rules::MakeCityKey(rules::CITY_TYPE::ELITE, 101)));
    EXPECT_FALSE(FindPopup<chapter::VChapterSelect>());
}

TEST(LaterChainActions, TheFirstActivityCityOpensAtItsFirstStage) {
    test::AtHome newcomer;
    ASSERT_TRUE(OpenFirstActivityCity());
    newcomer.WaitFor(chapter::VChapter::NAME);
    EXPECT_TRUE(ShowsCity(rules::MakeCityKey(rules::CITY_TYPE::ACTIVITY, 201)));
    EXPECT_EQ(Views().GetReturnView()->openType, PLAYER_MAINMENU_OPEN);
}

}  // namespace
}  // namespace view::guide
