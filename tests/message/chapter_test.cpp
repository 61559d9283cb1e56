/*
 * Pins the byte layout of the chapter messages. The first test holds them against hex strings with
 * numbers low byte first: the type, in replies the result, then the body. The other two decode
 * handmade bytes, with entries that are left out and with pushes that report a failure.
 */
#include "message/chapter.h"

#include "support/wire_bytes.h"

namespace {

using namespace message;
using test::DecodeHex;
using test::ExpectBytes;

TEST(ChapterMessages, TravelAsTheseBytes) {
    ExpectBytes(MsgDoChapterChlg{.m_nStageTag = 65793}, "00180000 01010100");
    ExpectBytes(MsgDoChapterInfo{}, "01180000");
    ExpectBytes(MsgDoChapterWipeOut{.m_nCityKey = 258, .m_nTimes = 5}, "05180000 02010000 05000000");
    ExpectBytes(MsgDoGetStarReward{.m_nCityKey = 257}, "07180000 01010000");

    ExpectBytes(MsgAckChapterInfo{.m_Progress = {0x10203, 0x3C901}}, "01180000 00000000 02000000 03020100 01c90300");
    ExpectBytes(MsgAckChapterOpenInfo{.m_tCloseMap = {0x3C9}}, "02180000 00000000 01000000 c9030000");
    ExpectBytes(MsgAckChallengeTimes{.m_tChallengeTimes = {{0x26501, 2}}},
                "03180000 00000000 01000000 01650200 02000000");
    ExpectBytes(MsgAckChallengeStarInfo{.m_tStarInfo = {{257, {3, 1}}}},
                "04180000 00000000 01000000 01010000 03000000 01000000");
    // Entry 1 has one drop, where 2c010000 is 300; entry 2 has a count of 0.
    ExpectBytes(MsgAckChapterWipeOut{.m_dropItemList = {{1, {{2, 1, 300}}}, {2, {}}}},
                "05180000 00000000 02000000  01000000 01000000 02000000 01000000 2c010000  02000000 00000000");
    // The count and the last three fields take one byte each, and 257 is written once although map
    // and record both hold it.
    ExpectBytes(MsgAckKillReward{.killrewardmap = {{257, {257, 1, 7, 2}}}}, "06180000 00000000 01 01010000 01 07 02");
    // Unlike a wipe-out, a chest keeps its drops of type 0.
    ExpectBytes(MsgAckGetStarReward{.m_preStar = 1, .m_dropList = {{0, 0, 0}, {1, 1001, 5}}},
                "07180000 00000000 01000000 02000000  00000000 00000000 00000000  01000000 e9030000 05000000");
}

TEST(ChapterMessages, EmptyEntriesTakeFourBytesAndAreLeftOut) {
    // Of the two drops counted, the first is a lone zero; the next four bytes already belong to
    // the second.
    const auto wipeOut = DecodeHex<MsgAckChapterWipeOut>(
        "05180000 00000000 01000000  01000000 02000000  00000000  04000000 00000000 0a000000");
    EXPECT_EQ(wipeOut.m_dropItemList, (rules::SweepDrops{{1, {{4, 0, 10}}}}));

    const auto kills = DecodeHex<MsgAckKillReward>("06180000 00000000 02  00000000  02010000 01 09 01").killrewardmap;
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills.at(258).m_nGodLike, 9);
    // As a signed byte 80 is -128, so no entry is read and the bytes after it do not matter.
    EXPECT_TRUE(DecodeHex<MsgAckKillReward>("06180000 00000000 80  02010000 01 09 01").killrewardmap.empty());
}

TEST(ChapterMessages, AFailedPushHasNoList) {
    // Result 7, a zero that announces no error text, then a count of 1 with an entry. An empty
    // list thus shows that the body was not read, not that the bytes lacked one.
    const std::string refusal = " 07000000 00000000  01000000 01010100 01000000";
    EXPECT_TRUE(DecodeHex<MsgAckChapterInfo>("01180000" + refusal).m_Progress.empty());
    EXPECT_TRUE(DecodeHex<MsgAckChapterOpenInfo>("02180000" + refusal).m_tCloseMap.empty());
    EXPECT_TRUE(DecodeHex<MsgAckChallengeTimes>("03180000" + refusal).m_tChallengeTimes.empty());
}

}  // namespace
