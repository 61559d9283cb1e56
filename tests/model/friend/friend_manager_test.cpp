/*
 * Pushes whole friend and application lists and then single changes, and checks the lists, the
 * numbering and the notifications that follow. Each record carries its position in its own list,
 * counted from 1, and the positions must be renewed after a removal because the notifications name
 * a row by it. Login and the full lists come first in the fixture, so each test starts from four
 * friends and two applications.
 */
#include "model/friend/friend_manager.h"

#include "harness/game.h"

namespace model {
namespace {

using namespace message;
using UPDATE_TYPE = FriendManager::UPDATE_TYPE;

// Without a name the player is called after his id, as "p7" for 7, so that records stay distinct.
SimpleInfo Player(int64_t id, std::string name = "") {
    return {.m_nID = id, .m_sName = name.empty() ? "p" + std::to_string(id) : std::move(name), .m_nLevel = 10};
}

// Pairs each id with its stored position in list order, so one comparison catches a wrong order as
// well as a stale number.
std::vector<std::pair<int64_t, int32_t>> IdsAndIndices(const std::vector<FriendManager::Record>& list) {
    std::vector<std::pair<int64_t, int32_t>> pairs;
    pairs.reserve(list.size());
    for (const auto& record : list) pairs.emplace_back(record->m_nID, record->m_nIndex);
    return pairs;
}

struct FriendModel : testing::Test {
    FriendModel() {
        m_game.Login();
        m_game.HoldRequests();
        MsgAckFriendsPushLists lists;
        // Visits come apart from the player records and are matched by id: player 1 gets his 1,
        // and the other friends keep 0.
        lists.m_relations.m_records = {{1, 1}};
        lists.m_friends.m_records = {Player(1), Player(2), Player(3), Player(4)};
        // Player 3 is both a friend and an applicant, which lets one change be followed through
        // both lists.
        lists.m_applications.m_records = {Player(3), Player(5)};
        m_game.Receive(lists);
    }

    FriendManager& Friends() const { return FindModel<FriendManager>(); }

    test::Game m_game;
};

TEST_F(FriendModel, TheWholeListsTakeTheirVisitsAndPositionsAndRaiseNothing) {
    const auto& info = m_game.Record(NOTIFY_TAG::FRIEND_INFO_UPDATE);
    // A notification queued by the lists in the fixture would be delivered in this step, after the
    // recording began.
    m_game.Step(1);
    EXPECT_EQ(IdsAndIndices(Friends().m_tFriendsList),
              (std::vector<std::pair<int64_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(Friends().m_tFriendsList[0]->m_nVisit, 1);
    EXPECT_EQ(Friends().m_tFriendsList[1]->m_nVisit, 0);
    EXPECT_TRUE(Friends().HasApplications());
    EXPECT_TRUE(info.empty());
}

TEST_F(FriendModel, RemovalsRenumberAndAdditionsGoLast) {
    const auto& info = m_game.Record(NOTIFY_TAG::FRIEND_INFO_UPDATE);
    m_game.Receive(MsgAckFriendsPushFrdChange{.m_bAdd = 0, .m_nRemovedID = 2});
    m_game.Receive(MsgAckFriendsPushFrdChange{.m_bAdd = 0, .m_nRemovedID = 99});  // not a friend
    m_game.Receive(MsgAckFriendsPushFrdChange{.m_bAdd = 1, .m_relation = {7, 1}, .m_info = Player(7)});
    m_game.Receive(MsgAckFriendsPushFrdChange{.m_bAdd = 1, .m_relation = {}, .m_info = Player(8)});  // absent
    m_game.Step(1);
    // Without player 2, players 3 and 4 move up to positions 2 and 3, and player 7 is added at 4.
    // Player 8 stays out because his relation is empty.
    EXPECT_EQ(IdsAndIndices(Friends().m_tFriendsList),
              (std::vector<std::pair<int64_t, int32_t>>{{1, 1}, {3, 2}, {4, 3}, {7, 4}}));
    // Four pushes give two notifications: the removal of a stranger and the addition without a
    // relation are silent.
    ASSERT_EQ(info.size(), 2U);
    EXPECT_EQ(info[0].Int(1), static_cast<int>(UPDATE_TYPE::DELETE));
    EXPECT_EQ(info[0].Int(2), 2);
    EXPECT_EQ(info[1].Int(1), static_cast<int>(UPDATE_TYPE::INSERT));
    // The position is sent, not the id, which is 7 here.
    EXPECT_EQ(info[1].Int(2), 4);
}

TEST_F(FriendModel, ARecordChangeReachesBothListsAtTheirOwnPositions) {
    const auto& info = m_game.Record(NOTIFY_TAG::FRIEND_INFO_UPDATE);
    const auto& applications = m_game.Record(NOTIFY_TAG::FRIEND_APPLY_UPDATE);
    m_game.Receive(MsgAckFriendsPushChange{.m_info = Player(3, "改名")});
    m_game.Step(1);
    ASSERT_EQ(applications.size(), 1U);
    // Player 3 is first among the applications but third among the friends, so each list must
    // report its own position for the same push.
    EXPECT_EQ(applications[0].Int(2), 1);
    ASSERT_EQ(info.size(), 1U);
    EXPECT_EQ(info[0].Int(2), 3);
    EXPECT_EQ(Friends().m_tAppMap.at(3)->m_sName, "改名");
    EXPECT_EQ(Friends().m_tFriendsList[2]->m_sName, "改名");

    m_game.Receive(MsgAckFriendsPushReqChange{.m_bAdd = 0, .m_info = Player(3)});
    m_game.Step(1);
    // Player 5 moves up from position 2 to 1 once player 3 has gone.
    EXPECT_EQ(IdsAndIndices(Friends().m_tAppList), (std::vector<std::pair<int64_t, int32_t>>{{5, 1}}));
    EXPECT_EQ(applications.back().Int(1), static_cast<int>(UPDATE_TYPE::DELETE));

    // A failed change push is read, shown and ignored.
    MsgAckFriendsPushReqChange refused{.m_bAdd = 0, .m_info = Player(5)};
    // With a good result this push would remove player 5 and empty the list.
    refused.m_nResult = 0x2004;
    m_game.Receive(refused);
    m_game.Step(1);
    EXPECT_EQ(Friends().m_tAppList.size(), 1U);
    m_game.Expect("这份好友申请已经不在了");
}

}  // namespace
}  // namespace model
