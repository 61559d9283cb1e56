/*
 * Fixes the bytes of the practice messages, whose namespace keeps MsgDoComposeRanger apart from
 * the one in message/upgrade.h. The types 0x2302 and 0x2305 belong to other messages there, so a
 * type number alone does not tell which class to decode.
 */
#include "message/practice.h"

#include "support/wire_bytes.h"

namespace message::practice {
namespace {

const RangerPractice TRAINED{.m_nID = 9, .m_tPracticeInfo = {{2, {2, 3, 40}}}};

TEST(PracticeMessages, Bytes) {
    test::ExpectBytes(MsgDoPractice{.m_nRangerID = 9, .m_nAttrType = 2, .m_tConsumed = {5}},
                      "01230000 0900000000000000 02000000 01000000 0500000000000000");
    test::ExpectBytes(MsgAckPractice{.m_tRecord = TRAINED},
                      "01230000 00000000 0900000000000000 01000000 02000000 03000000 28000000");
    test::ExpectBytes(MsgDoPracticeInfo{.m_nRangerID = 9}, "02230000 0900000000000000");
    // An empty record goes out as its eight-byte id alone. TRAINED writes attribute 2 once, for
    // both key and record.
    test::ExpectBytes(MsgAckPracticeInfo{.m_tRecords = {{}, TRAINED}},
                      "02230000 00000000 02000000 0000000000000000"
                      " 0900000000000000 01000000 02000000 03000000 28000000");
    test::ExpectBytes(MsgDoComposeRanger{.m_nTmplID = 108, .m_nGeneralSouls = 4}, "05230000 6c000000 04000000");
    test::ExpectBytes(MsgAckComposeRanger{.m_nTmplID = 108, .m_nDropType = 1, .m_nAmount = 5},
                      "05230000 00000000 6c000000 01000000 05000000");
}

TEST(PracticeMessages, AnEntryWithoutAnAttributeCarriesNothingElse) {
    // Attribute 0 takes just four bytes; 2, 3 and 40 then form the one entry that is kept.
    const auto reply = test::DecodeHex<MsgAckPractice>(
        "01230000 00000000 0900000000000000 02000000 00000000 02000000 03000000 28000000");
    EXPECT_EQ(reply.m_tRecord.m_tPracticeInfo, TRAINED.m_tPracticeInfo);
}

}  // namespace
}  // namespace message::practice
