/*
 * Checks a login request and its reply against exact bytes: integers are little-endian, and a
 * string is a 32-bit length and then its characters, so "ab" is 02000000 6162.
 */
#include "message/account.h"

#include <gtest/gtest.h>

#include "support/hex.h"

namespace message {
namespace {

TEST(AccountMessages, MatchTheWire) {
    EXPECT_EQ(Encode(MsgDoAccLogin{.m_nAccountID = 7, .m_sPassword = "p", .m_sUserName = "ab"}).Bytes(),
              test::Hex("00030000 0700000000000000 01000000 70 02000000 6162"));

    const auto reply = Decode<MsgAckAccLogin>(
        base::NetData(test::Hex("00030000 00000000 01000000 76 02000000 0300000000000000 04000000")));
    EXPECT_EQ(std::tie(reply.m_sVer, reply.m_nCodeVer, reply.m_nPlyID, reply.m_nServerID), std::tuple("v", 2, 3, 4));
}

}  // namespace
}  // namespace message
