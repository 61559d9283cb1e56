/*
 * Fixes the bytes of the requests and replies for seeking talents.
 */
#include "message/seektalents.h"

#include "support/wire_bytes.h"

namespace message {
namespace {

TEST(SeekTalentsMessages, Bytes) {
    // Advance goes out as 2, and closes both the request and its reply.
    test::ExpectBytes(MsgDoVisitSeekTalents{.m_nAreaID = 3, .m_nVisitType = VISIT_TYPE::Advance},
                      "001c0000 03000000 02000000");
    test::ExpectBytes(
        MsgAckVisitSeekTalents{
            .m_nLucky = 7, .m_nTmplID = 105, .m_sName = "a", .m_nStateid = 3, .m_nVisitType = VISIT_TYPE::Advance},
        "001c0000 00000000 07000000 69000000 01000000 61 03000000 02000000");
    test::ExpectBytes(MsgDoRequireSeekTalents{}, "011c0000");
    // The open list is one four-byte number, so 0xff fills its first byte.
    test::ExpectBytes(MsgAckRequireSeekTalents{.m_nLucky = 5, .m_nOpenList = 0xff},
                      "011c0000 00000000 05000000 ff000000");
}

}  // namespace
}  // namespace message
