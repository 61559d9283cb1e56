/*
 * Tests the encoding rules that messages share, mostly through a small reply of its own.
 */
#include "message/server_time.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using test::DecodeHex;

// Borrows the type 0x2400. BODY_ON_FAILURE lets the body be read after a nonzero result, and As
// sends the bool as one byte.
struct Listing : Ack<MSG_TAG::SHOP_BUY> {
    static constexpr bool BODY_ON_FAILURE = true;

    std::vector<int16_t> m_tList;
    bool m_bFlag = false;

    void Fields(auto& wire) {
        wire(m_tList);
        wire.As(m_bFlag, int8_t{});
    }
};

TEST(Wire, WritesTypeHeaderAndFieldsInOrder) {
    test::ExpectBytes(MsgDoReqServerTime{}, "02030000");
    // This reply has no result field: the eight-byte time follows the type.
    test::ExpectBytes(MsgAckServerTime{.m_nServerTime = 5, .m_nEastZone = 8, .m_nServerID = 1},
                      "02030000 0500000000000000 08000000 01000000");
    test::ExpectBytes(Listing{.m_tList = {1, -1}, .m_bFlag = true}, "00240000 00000000 02000000 0100 ffff 01");
}

TEST(Wire, OnlyTheFlagOneIntroducesAnErrorText) {
    // Flag 1 is followed by a length and the text, and the body may be missing; flag 2 leads
    // straight to the body.
    EXPECT_EQ(DecodeHex<Listing>("00240000 07000000 01000000 01000000 78").m_sError, "x");
    EXPECT_TRUE(DecodeHex<Listing>("00240000 07000000 02000000 00000000 01").m_bFlag);
}

TEST(Wire, ARefusalNeedsItsHeaderButNotItsBody) {
    // The count promises two numbers but one is there, so the half-read list is dropped.
    const auto halfBody = DecodeHex<Listing>("00240000 07000000 00000000 02000000 0100");
    EXPECT_EQ(halfBody.m_nResult, 7);
    EXPECT_TRUE(halfBody.m_tList.empty());
    EXPECT_THROW(DecodeHex<Listing>("00240000 07000000"), base::ShortMessage);
}

TEST(Wire, TrustsNoCount) {
    // The first count is 2147483647 with three bytes left; the second is -1 and means none, so the
    // flag is read next.
    EXPECT_THROW(DecodeHex<Listing>("00240000 00000000 ffffff7f 0100 01"), base::ShortMessage);
    EXPECT_TRUE(DecodeHex<Listing>("00240000 00000000 ffffffff 01").m_bFlag);
}

}  // namespace
}  // namespace message
