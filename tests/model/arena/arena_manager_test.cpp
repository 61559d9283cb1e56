/*
 * Checks how ArenaManager turns pushed tables into reward lists, rank tiers and prices, and how
 * replies lead to announcements, challenges and toasts. The first two tests write small tables
 * straight into the manager and call it without logging in. The others log a veteran in and
 * deliver messages, since they depend on the state a login brings. Each of those pushes replaces
 * its own part of the state and is announced through ARENA_MAIN_FRESH, whereas a refusal changes
 * nothing.
 */
#include "model/arena/arena_manager.h"

#include "harness/game.h"

namespace {

using namespace message;
using namespace model;
using testing::ElementsAre;

TEST(ArenaManager, KeepsTheTiersNotYetClaimedAndMarksTheReachedOnes) {
    test::Game game;
    auto& arena = FindModel<ArenaManager>();
    arena.m_tWinRewardMap = {{1, {1, 1001, ""}}, {3, {3, 1002, ""}}, {5, {5, 1003, ""}}};

    // The template tiers decide what is listed. Tier 1 is already received and drops out, 5 is
    // absent from the push and counts as NOTFINISH, and 9 has no template and is ignored. Only
    // tier 3 is claimable, hence a change of 1.
    arena.UpdateArenaReward({{1, {1, REWARD_TYPE::RECEIVED}}, {3, {3, REWARD_TYPE::NOTRECEIVE}}, {9, {9, {}}}});
    EXPECT_THAT(arena.m_rewardInfo,
                ElementsAre(RewardInfo{3, REWARD_TYPE::NOTRECEIVE}, RewardInfo{5, REWARD_TYPE::NOTFINISH}));
    EXPECT_EQ(arena.m_rewardChange, 1);

    arena.UpdateArenaReward(
        {{1, {1, REWARD_TYPE::RECEIVED}}, {3, {3, REWARD_TYPE::RECEIVED}}, {5, {5, REWARD_TYPE::RECEIVED}}});
    EXPECT_TRUE(arena.m_rewardInfo.empty());
    EXPECT_EQ(arena.m_rewardChange, 0);
}

TEST(ArenaManager, RankTiersCoverFromTheirBestRankOnAndEveryPurchaseCostsTheFirstPrice) {
    test::Game game;
    auto& arena = FindModel<ArenaManager>();
    arena.m_tRankRewardMap = {{1, {.minrank = 1}}, {4, {.minrank = 4}}, {11, {.minrank = 11, .maxrank = 50}}};
    // The tier is the one with the highest minrank not above the rank, and maxrank is not
    // consulted: rank 500 still falls in tier 11, which ends at 50. The previous tier is the next
    // better one, so rank 3 has none, and rank 0 has neither.
    const struct {
        int32_t rank;
        std::optional<int32_t> tier, before;
    } cases[] = {{3, 1, {}}, {4, 4, 1}, {500, 11, 4}, {0, {}, {}}};
    for (const auto& [rank, tier, before] : cases) {
        const auto* found = arena.GetRankReward(rank);
        EXPECT_EQ(found ? std::optional(found->minrank) : std::nullopt, tier) << rank;
        const auto* previous = arena.GetPreRankReward(rank);
        EXPECT_EQ(previous ? std::optional(previous->minrank) : std::nullopt, before) << rank;
    }
    EXPECT_EQ(arena.GetBuyTimesCost(5), arena.GetBuyTimesCost(1));
    EXPECT_EQ(arena.GetBuyTimesCost(5), 20);
    // The price is read from entry 1 whatever the number of purchases, so without that entry the
    // cost is 0.
    arena.m_tChallengeTimeMap.erase(1);
    EXPECT_EQ(arena.GetBuyTimesCost(1), 0);
}

TEST(ArenaManager, StoresEachPushWholeAndAnnouncesItOnTheNextFrame) {
    test::Game game(test::VETERAN);
    game.Login();
    auto& arena = FindModel<ArenaManager>();
    ASSERT_TRUE(arena.m_challengeInfo);
    EXPECT_EQ(arena.m_challengeInfo->lastchaltime, 5);
    const auto& fresh = game.Record(NOTIFY_TAG::ARENA_MAIN_FRESH);

    game.Receive(MsgAckInfoEnemy{.enemyInfoMap = {{1, {.pos = 1, .id = 7}}, {2, {.pos = 2, .id = 0}}}});
    EXPECT_EQ(fresh.size(), 1u);
    EXPECT_TRUE(arena.GetEnemy(1));
    EXPECT_FALSE(arena.GetEnemy(2)) << "an id of 0 is no opponent";
    EXPECT_FALSE(arena.GetEnemy(3));

    game.Receive(MsgAckInfoCamera{.cameraMap = {{.cameraid = 4}}});
    // Only one field is filled in. The result is no longer whole, which shows that the fields held
    // since login are replaced and not merged.
    game.Receive(MsgAckInfoChallenge{.challengeInfo = {.challengefield = 2}});
    EXPECT_EQ(arena.m_cameraInfo.size(), 1u);
    EXPECT_FALSE(arena.m_challengeInfo->IsWhole());
    EXPECT_EQ(fresh.size(), 3u);

    // A refusal toasts and keeps what was there.
    game.Refuse(MSG_TAG::ARENA_INFO_ENEMY, 0x2501);
    game.Run("expect 这名对手已经离开");
    EXPECT_TRUE(arena.GetEnemy(1));
    EXPECT_EQ(fresh.size(), 3u);
}

TEST(ArenaManager, APaidOffCooldownChallengesTheChosenSlotWhenItHoldsAnOpponent) {
    test::Game game(test::VETERAN);
    game.Login();
    game.HoldRequests();
    auto& arena = FindModel<ArenaManager>();
    game.Receive(MsgAckInfoEnemy{.enemyInfoMap = {{1, {.pos = 1, .id = 0}}, {3, {.pos = 3, .id = 77}}}});

    // The reply names no slot, so the manager uses the m_nIndex chosen before. Slot 1 exists but
    // its id is 0, and a request must not go out for it.
    arena.m_nIndex = 1;
    game.Receive(MsgAckViewSpeeded{});
    EXPECT_TRUE(game.Sent<MsgDoChallengeTarget>().empty());

    arena.m_nIndex = 3;
    game.Receive(MsgAckViewSpeeded{});
    ASSERT_EQ(game.Sent<MsgDoChallengeTarget>().size(), 1u);
    EXPECT_EQ(game.Sent<MsgDoChallengeTarget>()[0].m_nSlot, 3);
    EXPECT_EQ(game.Sent<MsgDoChallengeTarget>()[0].m_nTargetId, 77);
}

TEST(ArenaManager, AClaimedRewardShowsItsItemOnlyWhenTheItemIsKnown) {
    test::Game game(test::VETERAN);
    game.Login();
    auto& arena = FindModel<ArenaManager>();
    // No item has this id. The reply must then show no reward line at all, not one with an empty
    // name.
    arena.tmplid = 424242;
    game.Receive(MsgAckGetSerialWinReward{});
    game.Run("step 30\nexpect-not *1");

    arena.tmplid = 1001;
    game.Receive(MsgAckGetSerialWinReward{});
    game.Run("step 30\nexpect 行气散*1");
}

}  // namespace
