/*
 * Plays the arena through a test player who logs in as a veteran, and checks result codes, sent
 * messages and balances. A fight takes two requests: a challenge names a slot and the id of the
 * opponent offered there, then a combat end brings the result. Zero means accepted, while codes
 * such as 0x2501 are refusals. Time is the player's m_now, moved by hand to pass cooldowns and
 * days. The fixture is built anew for each test, so no test sees the ranks or purchases of
 * another.
 */
#include "server/features/arena.h"

#include "message/currency.h"
#include "server/features/arena_ladder.h"
#include "server/features/wallet.h"
#include "server/test_player.h"

namespace server {
namespace {

using namespace message;
using rules::RESULT_TYPE;

struct StandInArena : testing::Test {
    StandInArena() : player(Profile::Veteran) {}

    // Asks for nothing: it reads the record the server has already sent, so a change shows up here
    // only if the server sent the record again after it.
    ChallengeInfo Record() const { return player.Sent<MsgAckInfoChallenge>().challengeInfo; }
    std::map<int32_t, EnemyInfo> Opponents() {
        EXPECT_EQ(player.Ask(MsgDoInfoEnemy{}), 0);
        return player.Sent<MsgAckInfoEnemy>().enemyInfoMap;
    }
    // Fetches the opponents first, because a target is accepted only if its id belongs to the
    // opponent in that slot. An unknown slot makes at() throw before the challenge is sent.
    int32_t Challenge(int32_t slot) {
        const auto opponents = Opponents();
        return player.Ask(MsgDoChallengeTarget{.m_nSlot = slot, .m_nTargetId = opponents.at(slot).id});
    }
    int32_t Report(RESULT_TYPE result) { return player.Ask(MsgDoCombatEnd{.m_nResult = result, .m_nRounds = 4}); }
    int64_t Balance(CURRENCY_TYPE type) const { return player.Get<Wallet>().Balance(type); }

    test::TestPlayer player;
};

TEST_F(StandInArena, AtLoginThePlayerStandsBelowTheRivalsWithTheDaysChallenges) {
    const ChallengeInfo record = Record();
    EXPECT_EQ(record.m_nPlayerId, test::TestPlayer::ID);
    EXPECT_EQ(record.lastchaltime, 5);
    EXPECT_EQ(record.rank, 16) << "fifteen rivals stand above";
    EXPECT_GE(record.challengefield, 1);
    EXPECT_LE(record.challengefield, 4);
    EXPECT_EQ(player.Sent<MsgAckInfoReward>().rewardInfoMap.size(), 5u);

    const auto opponents = Opponents();
    ASSERT_EQ(opponents.size(), 3u);
    for (const auto& [slot, enemy] : opponents) {
        EXPECT_GT(enemy.id, 0);
        EXPECT_LT(enemy.rank, 16);
        EXPECT_NE(ArenaSlotTmpl(enemy.rangerMap[3]), 0) << "the front row is filled first";
    }
    // Slots run from the strongest rival to the weakest, a smaller rank being a higher place.
    EXPECT_LT(opponents.at(1).rank, opponents.at(2).rank);
    EXPECT_LT(opponents.at(2).rank, opponents.at(3).rank);
}

TEST_F(StandInArena, AWonChallengeTradesRanksAndIsRecordedForReplay) {
    // Kept for the whole test: the win brings new opponents, while the checks below need the id,
    // name and old rank of the beaten one.
    const auto opponents = Opponents();
    ASSERT_EQ(player.Ask(MsgDoChallengeTarget{.m_nSlot = 1, .m_nTargetId = opponents.at(1).id}), 0);
    // The try is spent and the cooldown of 600 seconds begins when the fight starts, not when its
    // result arrives: 5 - 1 = 4.
    EXPECT_EQ(Record().lastchaltime, 4);
    EXPECT_EQ(Record().nextstarttime, player.m_now + 600);
    // The source sits above the low four bits, which the shift drops.
    EXPECT_EQ(player.Sent<MsgAckStartCombat>().m_start.m_fieldPolicy.m_nSource >> 4,
              static_cast<int>(rules::COMBAT_SOURCE::ARENA));

    // Read after the challenge, so that the difference of 30 comes from the report alone.
    const int64_t score = Balance(CURRENCY_TYPE::SCORE);
    ASSERT_EQ(Report(RESULT_TYPE::WIN), 0);
    EXPECT_EQ(Record().rank, opponents.at(1).rank);
    EXPECT_EQ(Record().curserialwin, 1);
    EXPECT_EQ(Record().haschange, 1);
    EXPECT_EQ(Balance(CURRENCY_TYPE::SCORE), score + 30);
    // The two swap places. Had the rival stood at rank 10, the player would now have 10, the rival
    // 16, and the recorded change would be 16 - 10 = 6.
    EXPECT_EQ(player.Shared<ArenaLadder>().RankOf(opponents.at(1).id), 16);
    EXPECT_EQ(player.Sent<MsgAckInfoReward>().rewardInfoMap.at(1).stat, REWARD_TYPE::NOTRECEIVE);
    const std::vector<CameraInfo> records = player.Sent<MsgAckInfoCamera>().cameraMap;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].result, RESULT_TYPE::WIN);
    EXPECT_EQ(records[0].rankchange, 16 - opponents.at(1).rank);
    EXPECT_EQ(records[0].name, opponents.at(1).name);
    EXPECT_THAT(player.SentTypes(), testing::Contains(MSG_TAG::ARENA_INFO_ENEMY)) << "new opponents, unasked";

    ASSERT_EQ(player.Ask(MsgDoCameraInfo{.m_nReplayID = records[0].cameraid}), 0);
    EXPECT_EQ(player.Sent<MsgAckStartCombat>().m_start.m_fieldPolicy.m_nPlayType, rules::PLAY_TYPE::PLAY_RECORD);
    EXPECT_EQ(player.Ask(MsgDoCameraInfo{.m_nReplayID = records[0].cameraid + 99}), 0x2506);

    // Viewing the change clears the flag that the win raised.
    ASSERT_EQ(player.Ask(MsgDoViewChange{}), 0);
    EXPECT_EQ(Record().haschange, 0);

    player.Relogin();
    EXPECT_EQ(Record().rank, opponents.at(1).rank) << "the ranks are saved";
    EXPECT_EQ(player.Sent<MsgAckInfoCamera>().cameraMap.size(), 1u);
}

TEST_F(StandInArena, ALostChallengeKeepsTheRankAndPaysTheLosersScore) {
    ASSERT_EQ(Challenge(2), 0);
    const int64_t score = Balance(CURRENCY_TYPE::SCORE);
    ASSERT_EQ(Report(RESULT_TYPE::LOSE), 0);
    EXPECT_EQ(Record().rank, 16);
    EXPECT_EQ(Record().curserialwin, 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::SCORE), score + 5);
    EXPECT_EQ(player.Sent<MsgAckInfoCamera>().cameraMap.at(0).result, RESULT_TYPE::LOSE);
}

TEST_F(StandInArena, RefusesAGoneOpponentACooldownAndAnEmptyDay) {
    const auto opponents = Opponents();
    // Slot and id both exist but do not belong together; the next request names a slot beyond the
    // three offered.
    EXPECT_EQ(player.Ask(MsgDoChallengeTarget{.m_nSlot = 1, .m_nTargetId = opponents.at(2).id}), 0x2501);
    EXPECT_EQ(player.Ask(MsgDoChallengeTarget{.m_nSlot = 4, .m_nTargetId = 1}), 0x2501);
    ASSERT_EQ(Challenge(3), 0);
    Report(RESULT_TYPE::LOSE);
    EXPECT_EQ(Challenge(3), 0x2503);

    // Paying the cooldown off costs a gold a started minute.
    player.m_now += 61;
    // 600 - 61 = 539 seconds remain, eight full minutes and a started ninth, so the price is 9
    // gold.
    const int64_t gold = Balance(CURRENCY_TYPE::GOLD);
    // A gold short of it, the speed-up is refused and the cooldown stays.
    player.Edit([&] { player.Get<Wallet>().Spend(CURRENCY_TYPE::GOLD, gold - 8); });
    EXPECT_EQ(player.Ask(MsgDoViewSpeeded{}), NOT_ENOUGH_GOLD.m_code);
    EXPECT_EQ(Challenge(3), 0x2503);
    // Returns what was spent: 8 + (gold - 8) is the old balance again.
    player.Edit([&] { player.Get<Wallet>().Grant(CURRENCY_TYPE::GOLD, gold - 8); });
    ASSERT_EQ(player.Ask(MsgDoViewSpeeded{}), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), gold - 9);
    EXPECT_EQ(Record().nextstarttime, player.m_now);

    // One of the five tries is gone, so four more empty the day. The clock passes the cooldown
    // after the last fight too, so the refusal that follows is about tries.
    for (int fight = 0; fight < 4; ++fight) {
        ASSERT_EQ(Challenge(3), 0);
        Report(RESULT_TYPE::LOSE);
        player.m_now += 600;
    }
    EXPECT_EQ(Challenge(3), 0x2502);

    // The VIP level limits the purchases of a day, each at the first purchase's price.
    const int32_t allowed = player.Get<Wallet>().VipGrants(rules::VipFuncType::ARENACHALLENGEBUYTIMES);
    // With fewer than two, the purchase of allowed - 1 below would ask for nothing and be refused.
    ASSERT_GE(allowed, 2);
    const int64_t before = Balance(CURRENCY_TYPE::GOLD);
    EXPECT_EQ(player.Ask(MsgDoBuyChallengeTime{.m_nCount = allowed + 1}), 0x2505);
    // Leaves one purchase open, so two more must fail. If 3 are allowed, 2 are bought for 40 gold,
    // and 2 + 2 exceeds 3.
    ASSERT_EQ(player.Ask(MsgDoBuyChallengeTime{.m_nCount = allowed - 1}), 0);
    EXPECT_EQ(Balance(CURRENCY_TYPE::GOLD), before - 20 * (allowed - 1));
    EXPECT_EQ(Record().lastchaltime, allowed - 1);
    EXPECT_EQ(Record().lastchalbuytime, allowed - 1);
    EXPECT_EQ(player.Ask(MsgDoBuyChallengeTime{.m_nCount = 2}), 0x2505);
    EXPECT_EQ(player.Ask(MsgDoBuyChallengeTime{.m_nCount = 0}), 0x102);

    // The new day sets the tries to five and drops the bought ones left over, instead of adding to
    // them.
    player.m_now += 24 * 3600;
    player.Relogin();
    EXPECT_EQ(Record().lastchaltime, 5);
    EXPECT_EQ(Record().lastchalbuytime, 0);
}

TEST_F(StandInArena, AWinCountTierIsClaimedOnceWhenReached) {
    // The same code answers three cases in this test: a tier not yet reached, a tier that does not
    // exist and one already claimed.
    EXPECT_EQ(player.Ask(MsgDoGetSerialWinReward{.m_nWin = 1}), 0x2504);
    ASSERT_EQ(Challenge(3), 0);
    Report(RESULT_TYPE::WIN);
    EXPECT_EQ(player.Ask(MsgDoGetSerialWinReward{.m_nWin = 2}), 0x2504) << "no such tier";
    ASSERT_EQ(player.Ask(MsgDoGetSerialWinReward{.m_nWin = 1}), 0);
    EXPECT_EQ(player.Sent<MsgAckInfoReward>().rewardInfoMap.at(1).stat, REWARD_TYPE::RECEIVED);
    EXPECT_EQ(player.Ask(MsgDoGetSerialWinReward{.m_nWin = 1}), 0x2504);
}

TEST_F(StandInArena, TheRankListRunsFromOneWithoutGaps) {
    ASSERT_EQ(player.Ask(MsgDoRequireRank{}), 0);
    const auto ranks = player.Sent<MsgAckRequireRank>().rankMap;
    ASSERT_EQ(ranks.size(), 16u);
    // Counts along with the list, so a missing rank fails at the entry after the gap.
    int32_t expected = 1;
    for (const auto& [rank, entry] : ranks) {
        EXPECT_EQ(rank, expected++);
        EXPECT_GT(entry.id, 0);
    }
    EXPECT_EQ(ranks.at(16).id, test::TestPlayer::ID);
}

}  // namespace
}  // namespace server
