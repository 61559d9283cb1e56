/*
 * Drives the rewards screen, and the marks on the main menu, with achievement records that the
 * tests push themselves. The fixture holds requests, fills the model with four records and opens
 * the screen; taps then show up in Sent, and a further Receive plays the server's answer. One test
 * works on a row of its own outside the screen, and the last one uses a separate game that signs
 * in first.
 */
#include "view/achievement/reward_main.h"
#include "harness/at_home.h"
#include "message/achievement.h"
#include "platform/engine.h"
#include "platform/input/reach.h"
#include "view/achievement/task_node.h"

namespace view::achievement {
namespace {

using namespace message;
using Type = AchievementManager::ACHIEVE_TYPE;

struct Rewards : test::Fixture<test::AtHome> {
    Rewards() {
        HoldRequests();
        // Records 1 and 101 are finished and lie on different tabs, so each tab has a reason for
        // its dot.
        Receive(MsgAckViewAchievemen{
            .m_achievemen = {
                {1, Type::FINISH, 12}, {2, Type::RECIEVE, 3}, {3, Type::NORECIEVE, 0}, {101, Type::FINISH, 1}}});
        Open(NOTIFY_TAG::ACHIEVEMENT_OPEN);
    }

    static bool Dot(int tab) { return CurScene().Find("m_reddot")->ChildByTag(tab)->IsVisible(); }
};

TEST_F(Rewards, BothTabsShowTheirDotsAndAFinishedRowItsReceiveButton) {
    Expect("初出茅庐");
    Expect("（5/5）");
    EXPECT_TRUE(Dot(1) && Dot(2));
    Tap("m_receive");
    ASSERT_EQ(Sent<MsgDoReceive>().size(), 1U);
    EXPECT_EQ(Sent<MsgDoReceive>()[0].m_nId, 1);
    EXPECT_EQ(FindModel<AchievementManager>().nodeId, 1);

    // The answer marks record 1 as received; 101 is still finished, so only the second tab keeps
    // its dot.
    Receive(MsgAckViewAchievemen{.m_achievemen = {{1, Type::GET, 12}}});
    Receive(MsgAckReceive{.mallDrop = {{2, 2, 50}}});
    Step(2);
    ExpectNot("初出茅庐");
    EXPECT_FALSE(Dot(1));
    EXPECT_TRUE(Dot(2));
}

TEST_F(Rewards, ARowLooksAsItsStateWhateverItShowedBefore) {
    const auto& records = FindModel<AchievementManager>().m_tAchieveInfo;
    VtaskNode row(records.at(1));
    EXPECT_TRUE(row.FindMember("m_receive")->IsVisible());
    // The same row goes from a finished record to 3 and then to 2, so each Update has to hide what
    // the state before it showed.
    row.Update(records.at(3));
    EXPECT_FALSE(row.FindMember("m_receive")->IsVisible());
    EXPECT_FALSE(row.FindMember("m_conduct")->IsVisible());
    EXPECT_TRUE(row.FindMember("m_bg2")->IsVisible());
    row.Update(records.at(2));
    EXPECT_TRUE(row.FindMember("m_conduct")->IsVisible());
}

// What the tutorial's claim of the first achievement finds: that row's receive button, within a touch's reach.
TEST_F(Rewards, TheFirstAchievementsReceiveButtonIsWithinReach) {
    VrewardMain& screen = base::Require(CurScreen<VrewardMain>(), "the rewards screen");
    const VtaskNode* first = screen.Row(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(platform::IsWithinReach(platform::Engine::Current(), *first->m_receive));
    EXPECT_EQ(screen.Row(9), nullptr);
    // Tapped at its place on the screen, not by name, so the touch has to land on this very row.
    Tap(first->m_receive->WorldBox().Centre());
    Step();
    EXPECT_EQ(Sent<MsgDoReceive>().at(0).m_nId, FindModel<AchievementManager>().m_tAchieveList.at(0)->m_nId);
}

TEST_F(Rewards, TheDailyTasksAreTheSecondTab) {
    Tap("OnClickTab:2");
    Step(2);
    Expect("每日签到");
    ExpectNot("小有名气");
}

TEST(MainMenuMarks, FollowTheActivitiesAndTheRewardsThatWait) {
    test::Game game;
    game.Login();
    game.Tap("m_btnSign");
    game.Step(200);
    game.Tap("m_btnBarReturn");
    game.WaitFor("VMainMenu");
    EXPECT_FALSE(CurScene().Find("m_activity")->IsVisible());
    // Signing in finished the daily task of the sign-in.
    EXPECT_TRUE(CurScene().Find("m_rewardimg")->IsVisible());
    game.HoldRequests();
    // Record 101 now counts as received, so no reward waits and the mark goes.
    game.Receive(MsgAckViewAchievemen{.m_achievemen = {{101, AchievementManager::GET, 1}}});
    game.Step();
    EXPECT_FALSE(CurScene().Find("m_rewardimg")->IsVisible());
}

}  // namespace
}  // namespace view::achievement
