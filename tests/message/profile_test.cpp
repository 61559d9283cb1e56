/*
 * Fixes the bytes of messages for viewing a player, friend requests, gifts and talk. The reply
 * about a player is put together from two hex pieces, so that a test can repeat a ranger or leave
 * a gap between two.
 */
#include "message/friends.h"
#include "message/gift.h"
#include "message/playerctrl.h"
#include "message/talk.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using test::ExpectBytes;

// Ends before the ranger count, which a test adds itself.
const std::string PROFILE =
    "002d0000 00000000 0100000000000000 02000000 03000000 04000000 05000000 06000000 07000000 01000000 6e";
// Id 8, the numbers 9 to 12, then four lists, each with its own count; the last holds 16 and 17.
const std::string RANGER =
    "0800000000000000 09000000 0a000000 0b000000 0c000000"
    "01000000 0d000000 01000000 0e000000 01000000 0f000000 02000000 10000000 11000000";

TEST(ProfileMessages, MatchTheWire) {
    ExpectBytes(MsgDoViewPlayer{.pid = 5}, "002d0000 0500000000000000");
    ExpectBytes(
        MsgAckViewPlayer{.playerInfo = {1, 2, 3, 4, 5, 6, 7, "n", {{8, 9, 10, 11, 12, {13}, {14}, {15}, {16, 17}}}}},
        PROFILE + "01000000" + RANGER);
    // headid takes eight bytes here, while the head in MsgDoCreatePlayer takes four.
    ExpectBytes(MsgDoChangeHead{.headid = 3}, "012d0000 0300000000000000");
    ExpectBytes(MsgDoFriendsRequire{.m_nID = 5}, "00200000 0500000000000000");
    ExpectBytes(MsgDoGiftReceive{.m_sCode = "c"}, "00320000 01000000 63");
    ExpectBytes(MsgDoSendTalk{.m_nChannel = 1, .m_sContent = "t"}, "00290000 01000000 01000000 74 00000000");
    ExpectBytes(MsgAckSendTalk{.m_tTalkInfo = {1, 2, "n", 3, "t", 4}},
                "00290000 00000000 01000000 0200000000000000 01000000 6e 03000000 01000000 74 0400000000000000");
}

TEST(ProfileMessages, AnEmptyRangerIsOnlyItsIdAndIsNotKept) {
    // The ids are 8, 0 and 8: rangermap, in spite of its name, keeps both equal ids.
    const auto reply = test::DecodeHex<MsgAckViewPlayer>(PROFILE + "03000000" + RANGER + "0000000000000000" + RANGER);
    ASSERT_EQ(reply.playerInfo.rangermap.size(), 2U);
    EXPECT_EQ(reply.playerInfo.rangermap[1].attrmap, (std::vector{16, 17}));
}

}  // namespace
}  // namespace message
