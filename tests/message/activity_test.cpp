/*
 * Pins the byte layout of the sign-in, energy, first-come, invasion and achievement messages.
 * Messages are encoded and compared with hex text, and some replies are decoded from it. The cases
 * also fix where a record stops early and what is still read when the result is not zero.
 */
#include "message/activity.h"

#include "message/achievement.h"
#include "support/wire_bytes.h"

namespace {

using namespace message;
using test::DecodeHex;
using test::ExpectBytes;

TEST(ActivityMessages, TravelAsTheseBytes) {
    ExpectBytes(MsgDoSignSign{}, "003a0000");
    // The first value, 5, takes eight bytes and the other three take four.
    ExpectBytes(MsgAckSignInfo{.m_SignInfo = {5, 2, 0, 1}},
                "013a0000 00000000 05000000 00000000 02000000 00000000 01000000");
    ExpectBytes(MsgAckFreeEnergyPushState{.m_status = {1, 2, 1, 0x1000}},
                "012a0000 00000000 01000000 02000000 01000000 00100000 00000000");
    ExpectBytes(MsgDoFreeEnergyGet{}, "032a0000");
    ExpectBytes(MsgDoFreeEnergyGetPast{}, "042a0000");
    // The entry's id is both map key and field but is written once: after the 2 and the count 1
    // come id 1, status 2, and a list of one pair.
    ExpectBytes(MsgAckFirstServedInfo{.firstServedInfo = {2, {{1, {1, 2, {{1, 1}}}}}}},
                "00330000 00000000 02000000 01000000  01000000 02000000 01000000 01000000 01000000");
    ExpectBytes(MsgDoFirstServedReward{.id = 9}, "01330000 09000000");
    ExpectBytes(MsgAckInvadeInfo{.invadeInfo = {7, 3, 2, 1, 0x10, 2}},
                "00360000 00000000 07000000 00000000 03000000 02000000 01000000 10000000 00000000 02000000");
    ExpectBytes(MsgDoInvadeChallenge{}, "01360000");
    ExpectBytes(MsgAckInvadeFreshReward{.serialReward = 4}, "02360000 00000000 04000000");
    ExpectBytes(MsgAckViewAchievemen{.m_achievemen = {{3, 2, 10}}},
                "002c0000 00000000 01000000 03000000 02000000 0a000000");
    ExpectBytes(MsgDoReceive{.m_nId = 3}, "012c0000 03000000");
    // The reply has the same type number as the request above; 1001 is 0x3e9, hence e9030000.
    ExpectBytes(MsgAckReceive{.mallDrop = {{1, 1001, 5}}}, "012c0000 00000000 01000000 01000000 e9030000 05000000");
}

TEST(ActivityMessages, ARecordOfIdZeroIsTheIdAlone) {
    // The third value, 1, is not written, because the record ends after its zero id.
    ExpectBytes(MsgAckSignInfo{.m_SignInfo = {0, 0, 1, 0}}, "013a0000 00000000 00000000 00000000");
    ExpectBytes(MsgAckInvadeInfo{}, "00360000 00000000 00000000 00000000");
    ExpectBytes(MsgAckFirstServedInfo{}, "00330000 00000000 00000000");

    // Two entries are announced, but the first is a zero id alone and is not kept, so only entry 4
    // remains.
    const auto firstServed =
        DecodeHex<MsgAckFirstServedInfo>("00330000 00000000 01000000 02000000  00000000  04000000 03000000 00000000");
    EXPECT_EQ(firstServed.firstServedInfo, (rules::FirstServedInfo{1, {{4, {4, 3, {}}}}}));
}

TEST(ActivityMessages, AFirstComePushIsReadWhateverItsResult) {
    const auto refused = DecodeHex<MsgAckFirstServedInfo>(
        "00330000 05000000 00000000  02000000 01000000 06000000 "
        "01000000 00000000");
    EXPECT_EQ(refused.m_nResult, 5);
    // Entry 6 is filled in although the result is 5.
    EXPECT_EQ(refused.firstServedInfo.partinfomap.at(6).status, 1);
    EXPECT_EQ(DecodeHex<MsgAckInvadeInfo>("00360000 05000000 00000000").invadeInfo, rules::InvadeInfo{});
}

}  // namespace
