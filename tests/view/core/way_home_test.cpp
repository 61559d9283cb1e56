// A way back that finds nothing to go back to leads to the town, whichever screen offers it.
#include "harness/at_home.h"
#include "message/combat.h"
#include "view/guide/unasked.h"

namespace view {
namespace {

using enum NOTIFY_TAG;

struct WayHome : test::Fixture<test::AtHome> {
    WayHome() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}
};

// Only a server gets there: a battle that no request asked for, started on the town.
TEST_F(WayHome, TheResultOfABattleThatAServerStartedLeadsHome) {
    ASSERT_EQ(Views().GetReturnView(), nullptr);
    ReceiveBytes(guide::ShortestBattleStart());
    WaitFor("VCombatResult");
    Expect("败北");
    Tap("OnClose");
    Step(5);
    EXPECT_EQ(Screen(), "VMainMenu");
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

// The battle screen's own way back, when the server refuses the battle's end.
TEST_F(WayHome, ABattleThatAServerStartedAndWhoseEndItRefusedLeadsHome) {
    ASSERT_EQ(Views().GetReturnView(), nullptr);
    HoldRequests();
    message::MsgAckStartCombat start;
    start.m_start.m_fieldPolicy.m_nPlayType = rules::PLAY_TYPE::MANUAL_PLAY;
    Receive(start);
    WaitUntil([&] { return !Sent<message::MsgDoCombatEnd>().empty(); }, "the battle's end report");
    ASSERT_EQ(Screen(), "VCombat");
    Refuse(message::MSG_TAG::COMBAT_ENDCOMBAT, 0x7FFF);
    Step(5);
    EXPECT_EQ(Screen(), "VMainMenu");
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

TEST_F(WayHome, EveryOtherWayBackWithNothingToGoBackToLeadsHomeToo) {
    const std::vector<std::pair<NOTIFY_TAG, std::string_view>> ways = {
        {BACKPACK_OPEN, "OnReturn"},  // the currency bar's, on a screen that pushes its own entry as it goes
        {RANGER_LISTVIEW_OPEN, "OnHelp"},
        {FRIEND_MAINVIEW_OPEN, "OnReturn"},
    };
    for (const auto& [openType, way] : ways) {
        SCOPED_TRACE(way);
        Open(openType);
        Step(40);
        ASSERT_NE(Screen(), "VMainMenu");
        ASSERT_EQ(Views().GetReturnView(), nullptr);
        EXPECT_TRUE(CallCurrent(way));
        Step(40);
        EXPECT_EQ(Screen(), "VMainMenu");
        EXPECT_EQ(Views().GetReturnView(), nullptr);
    }

    // At home there is nowhere to go.
    const auto& homecomings = Record(PLAYER_MAINMENU_OPEN);
    Views().OpenReturnView();
    Step(5);
    EXPECT_TRUE(homecomings.empty());
}

}  // namespace
}  // namespace view
