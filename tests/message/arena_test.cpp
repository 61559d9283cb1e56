/*
 * Pins the byte layout of the arena's requests and replies. Most cases turn on the id inside a
 * record: depending on the message, a zero or negative id ends the record early, and the reader
 * must then take the next bytes as the following entry. Failed replies are checked to leave their
 * contents empty.
 */
#include "message/arena.h"

#include "support/wire_bytes.h"

namespace {

using namespace message;
using test::DecodeHex;
using test::ExpectBytes;

TEST(ArenaMessages, RequestsTravelAsTheseBytes) {
    ExpectBytes(MsgDoInfoEnemy{}, "01250000");
    // The slot takes four bytes and the target id eight; 10002 is 0x2712, so its bytes begin 12
    // 27.
    ExpectBytes(MsgDoChallengeTarget{.m_nSlot = 2, .m_nTargetId = 10002}, "04250000 02000000 1227000000000000");
    ExpectBytes(MsgDoBuyChallengeTime{.m_nCount = 3}, "05250000 03000000");
    ExpectBytes(MsgDoGetSerialWinReward{.m_nWin = 10}, "06250000 0a000000");
    ExpectBytes(MsgDoRequireRank{}, "07250000");
    ExpectBytes(MsgDoViewChange{}, "08250000");
    ExpectBytes(MsgDoViewSpeeded{}, "09250000");
}

TEST(ArenaMessages, TheOwnRecordEndsAtPlayerIdZero) {
    // The player id and nextstarttime take eight bytes, the rest four. The values differ enough to
    // show a swapped field, such as rank 57 as 39000000 at the end.
    const ChallengeInfo whole{.challengefield = 2,
                              .m_nPlayerId = 10001,
                              .lastchaltime = 4,
                              .lastchalbuytime = 1,
                              .nextstarttime = 0x100,
                              .challengestat = CHALLENGE_TYPE::COLDING,
                              .haschange = 1,
                              .curserialwin = 3,
                              .rank = 57};
    ExpectBytes(MsgAckInfoChallenge{.challengeInfo = whole},
                "00250000 00000000 02000000 1127000000000000 04000000 01000000 0001000000000000 01000000 01000000 "
                "03000000 39000000");

    // The terrain stands before the player id, so the 3 is read even though the zero id ends the
    // record.
    const auto terrainOnly = DecodeHex<MsgAckInfoChallenge>("00250000 00000000 03000000 0000000000000000");
    EXPECT_EQ(terrainOnly.challengeInfo.challengefield, 3);
    EXPECT_FALSE(terrainOnly.challengeInfo.IsWhole());
}

TEST(ArenaMessages, AnOpponentOfIdZeroOrLessIsItsSlotAndIdAlone) {
    MsgAckInfoEnemy enemies;
    enemies.enemyInfoMap[1] = {.pos = 1,
                               .id = 10002,
                               .name = "a",
                               .headid = 3,
                               .fightpower = 900,
                               .rank = 4,
                               .level = 20,
                               .rangerMap = {ArenaSlotValue(301, 45), 0, 0, 0, 0, 0}};
    // A zero id and a negative one both stop after slot and id, so these two entries take 12 bytes
    // each.
    enemies.enemyInfoMap[2] = {.pos = 2, .id = 0};
    enemies.enemyInfoMap[3] = {.pos = 3, .id = -5};
    ExpectBytes(enemies,
                "01250000 00000000 03000000"
                " 01000000 1227000000000000 01000000 61 03000000 84030000 04000000 14000000"
                "  2db40400 00000000 00000000 00000000 00000000 00000000"
                " 02000000 0000000000000000"
                " 03000000 fbffffffffffffff");
    // A ranger slot packs two numbers into one: 301 * 1024 + 45 is 308269, or 0x4b42d, which
    // travels as 2db40400.
    EXPECT_EQ(ArenaSlotTmpl(0x4b42d), 301);
    EXPECT_EQ(ArenaSlotLevel(0x4b42d), 45);

    // A later entry of one slot replaces the earlier.
    const auto twice =
        DecodeHex<MsgAckInfoEnemy>("01250000 00000000 02000000 01000000 0000000000000000 01000000 ffffffffffffffff");
    // The count says two, yet both entries name slot 1, so one is left, with the id -1 of the
    // second.
    ASSERT_EQ(twice.enemyInfoMap.size(), 1u);
    EXPECT_EQ(twice.enemyInfoMap.at(1).id, -1);
}

TEST(ArenaMessages, RewardsRecordsAndRanksEndTheirEntriesAtIdZero) {
    // Entry 5 is followed by its state, 1. Entry 0 has no state on the wire, so it is kept with
    // the default, NOTFINISH.
    const auto rewards = DecodeHex<MsgAckInfoReward>("02250000 00000000 02000000 05000000 01000000 00000000");
    EXPECT_EQ(rewards.rewardInfoMap.at(5), (RewardInfo{5, REWARD_TYPE::NOTRECEIVE}));
    EXPECT_EQ(rewards.rewardInfoMap.at(0), (RewardInfo{0, REWARD_TYPE::NOTFINISH}));

    // The second record, with id 0, adds only its eight id bytes. The rank change of -2 travels as
    // feffffff.
    MsgAckInfoCamera records;
    records.cameraMap = {{.cameraid = 7,
                          .result = rules::RESULT_TYPE::WIN,
                          .rankchange = -2,
                          .targetid = 10002,
                          .headid = 3,
                          .name = "b",
                          .level = 9,
                          .power = 100,
                          .time = 5},
                         {.cameraid = 0}};
    ExpectBytes(records,
                "03250000 00000000 02000000 0700000000000000 01000000 feffffff 1227000000000000 03000000 01000000 62 "
                "09000000 64000000 0500000000000000  0000000000000000");

    // Level before head, rank before power; id 0 takes its place in the list, a negative id is read in full.
    const auto ranks = DecodeHex<MsgAckRequireRank>(
        "07250000 00000000 03000000"
        " 1127000000000000 01000000 63 1e000000 02000000 01000000 e8030000"
        " 0000000000000000"
        " feffffffffffffff 00000000 0a000000 00000000 03000000 00000000");
    // Entries are keyed by their place in the list, counted from 1, and not by id.
    ASSERT_EQ(ranks.rankMap.size(), 3u);
    EXPECT_EQ(ranks.rankMap.at(1).name, "c");
    // Read from 1e000000, which stands before the head's 02000000; with the two swapped, level
    // would be 2 and head 30.
    EXPECT_EQ(ranks.rankMap.at(1).level, 30);
    EXPECT_EQ(ranks.rankMap.at(1).headid, 2);
    EXPECT_EQ(ranks.rankMap.at(1).fightpower, 1000);
    EXPECT_EQ(ranks.rankMap.at(2).id, 0);
    // The third id is -2. Its name has length zero, and the level follows it as 0a000000.
    EXPECT_EQ(ranks.rankMap.at(3).level, 10);
}

TEST(ArenaMessages, AFailedReplyCarriesTheHeaderAlone) {
    // The result here is 0x2502. The count and bytes after it are left unread, so the map stays
    // empty.
    EXPECT_TRUE(DecodeHex<MsgAckInfoEnemy>("01250000 02250000 00000000 01000000").enemyInfoMap.empty());
    EXPECT_TRUE(DecodeHex<MsgAckRequireRank>("07250000 02250000 00000000 01000000").rankMap.empty());
    EXPECT_FALSE(DecodeHex<MsgAckInfoChallenge>("00250000 02250000 00000000").challengeInfo.IsWhole());
}

}  // namespace
