/*
 * Fixes the bytes of the requests for composing, starring, upgrading and waking a ranger, and of
 * two replies.
 */
#include "message/upgrade.h"

#include "support/wire_bytes.h"

namespace message {
namespace {

TEST(UpgradeMessages, Bytes) {
    test::ExpectBytes(MsgDoComposeRanger{.m_nTmplID = 108}, "02230000 6c000000");
    test::ExpectBytes(MsgAckComposeRanger{.resulttmplid = 108}, "02230000 00000000 6c000000");
    // 0x100000002 does not fit in 32 bits, so an id cut short would show.
    test::ExpectBytes(MsgDoStarRanger{.m_nRangerID = 0x100000002}, "05230000 0200000001000000");
    test::ExpectBytes(MsgAckStarRanger{}, "05230000 00000000");
    // An item id given twice is sent twice.
    test::ExpectBytes(MsgDoUpgrade{.m_nRangerID = 0x100000002, .m_tItemIDs = {7, 7}},
                      "03230000 0200000001000000 02000000 0700000000000000 0700000000000000");
    test::ExpectBytes(MsgDoWake{.m_nRangerID = 0x100000002}, "04230000 0200000001000000");
}

}  // namespace
}  // namespace message
