/*
 * Fixes the bytes of a ranger draw's request and reply.
 */
#include "message/drawranger.h"

#include "support/wire_bytes.h"

namespace message {
namespace {

TEST(DrawRangerMessages, Bytes) {
    test::ExpectBytes(MsgDoDrawRanger{.m_nPackID = 1, .m_nDrawType = 3}, "002b0000 01000000 03000000");
    // Despite its name, resultmap keeps the given order: 5 goes out before 1.
    test::ExpectBytes(MsgAckDrawRanger{.resultmap = {{5, 101, 1, 0}, {1, 2001, 10, 101}}},
                      "002b0000 00000000 02000000 05000000 65000000 01000000 00000000"
                      " 01000000 d1070000 0a000000 65000000");
}

}  // namespace
}  // namespace message
