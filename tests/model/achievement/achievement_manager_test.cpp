/*
 * Feeds pushed records to AchievementManager and checks the sorted lists, the claimable count and
 * the announcements that follow. A push merges into m_tAchieveInfo by id, and the achievement
 * list, the daily task list and canReceive reflect the merged result. A claim leaves its id
 * pending in nodeId, and a push that arrives meanwhile removes that record, while a refusal clears
 * the id first.
 */
#include "model/achievement/achievement_manager.h"

#include "harness/game.h"

namespace model {
namespace {

using namespace message;
using Type = AchievementManager::ACHIEVE_TYPE;

struct Achievements : test::Fixture<test::Game> {
    AchievementManager& m_achievements = FindModel<AchievementManager>();

    Achievements() {
        HoldRequests();
        Step(2);
    }

    void Push(std::vector<rules::AchieveState> states) {
        Receive(MsgAckViewAchievemen{.m_achievemen = std::move(states)});
    }

    static std::vector<int32_t> Ids(const AchieveList& list) {
        std::vector<int32_t> ids;
        for (const auto& record : list) ids.push_back(record->m_nId);
        return ids;
    }
};

TEST_F(Achievements, PushesMergeAndTheListsGoByStateThenId) {
    const auto& announced = Record(NOTIFY_TAG::ACHIEVEMENT_RECEIVE);
    Push({{7, Type::FINISH, 40},
          {3, Type::FINISH, 20},
          {1, Type::RECIEVE, 2},
          {2, Type::NORECIEVE, 0},
          {101, Type::FINISH, 1},
          {999, Type::FINISH, 1},
          {0, Type::FINISH, 1}});
    // Record 2 moves from NORECIEVE to RECIEVE, and 6 arrives as GET, which keeps it off the list.
    // The finished 3 and 7 therefore lead, and the unfinished 1 and 2 follow by id.
    Push({{2, Type::RECIEVE, 3}, {6, Type::GET, 15}});
    Step();
    EXPECT_THAT(Ids(m_achievements.m_tAchieveList), testing::ElementsAre(3, 7, 1, 2));
    EXPECT_THAT(Ids(m_achievements.m_tDailyTaskList), testing::ElementsAre(101));
    // The daily task counts too; the node without a template is kept but neither listed nor counted.
    EXPECT_EQ(m_achievements.canReceive, 3);
    EXPECT_TRUE(m_achievements.m_tAchieveInfo.contains(999));
    EXPECT_TRUE(m_achievements.m_tAchieveInfo.contains(0));  // no claim is pending, so nothing is taken
    EXPECT_EQ(announced.size(), 2U);

    Push({{7, Type::GET, 40}});
    EXPECT_THAT(Ids(m_achievements.m_tAchieveList), testing::ElementsAre(3, 1, 2));
    Refuse(MSG_TAG::ACHIEVEMENT_LIST, 0x103);
    // With 7 taken, 3 and the daily task 101 remain claimable. The refused list request before
    // this leaves the count alone.
    EXPECT_EQ(m_achievements.canReceive, 2);
}

TEST_F(Achievements, APushDuringAClaimDropsTheClaimedNode) {
    Push({{3, Type::FINISH, 20}, {4, Type::FINISH, 30}});
    m_achievements.Claim(3);
    // Even an empty push takes the pending node away, so 3 goes although no record names it.
    Push({});
    EXPECT_THAT(Ids(m_achievements.m_tAchieveList), testing::ElementsAre(4));
    EXPECT_EQ(Sent<MsgDoReceive>().at(0).m_nId, 3);
}

// A refused claim pays nothing, so the next push must not take its node away.
TEST_F(Achievements, ARefusedClaimEndsThePendingClaimAndKeepsTheRecord) {
    const auto& updates = Record(NOTIFY_TAG::ACHIEVEMENT_UPDATE);
    Push({{3, Type::FINISH, 20}});
    m_achievements.Claim(3);
    Refuse(MSG_TAG::ACHIEVEMENT_RECEIVE, 0x2C02);
    EXPECT_EQ(m_achievements.nodeId, 0);
    Push({});
    EXPECT_THAT(Ids(m_achievements.m_tAchieveList), testing::ElementsAre(3));
    Step(5);
    Expect("成就尚未达成");
    EXPECT_TRUE(updates.empty());
}

TEST_F(Achievements, AClaimShowsItsRewardsThreeToAPopup) {
    const auto& updates = Record(NOTIFY_TAG::ACHIEVEMENT_UPDATE);
    Receive(MsgAckReceive{});
    // Four rewards need two popups. Item 1001 is the fourth, so after 20 frames only the first
    // popup's rewards may be on screen.
    Receive(MsgAckReceive{.mallDrop = {{2, 2, 300}, {1, 1004, 1}, {1, 1104, 1}, {1, 1001, 7}}});
    Step();
    EXPECT_EQ(updates.size(), 2U);
    Step(20);
    Expect("九转金丹*1");
    ExpectNot("行气散*7");
}

}  // namespace
}  // namespace model
