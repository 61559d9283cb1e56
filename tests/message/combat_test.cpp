/*
 * Fixes the bytes of the messages that start, end and replay a battle, in most detail for the unit
 * record.
 */
#include "message/combat.h"

#include "support/wire_bytes.h"

namespace message {
namespace {

using namespace rules;

TEST(CombatMessages, StartPush) {
    UnitInfo unit{7, 30, 0x101, 0x51, -2, 0x3333, {}, {{201, 2}}, {{1, 1}, {101, 3}}};
    unit.m_finalAttr[FightAttr::MaxHP] = 0x400;
    unit.m_finalAttr[FightAttr::Accuracy] = 1000;
    const std::string head = "00140000 00000000  23 04 2c01 6400 e8030000 02";
    // The attributes are 19 numbers of four bytes: 0x400, 17 zeros of eight hex digits each, and
    // 1000. The 30 and the 0x51 take one byte each.
    const std::string entry = "0700000000000000 1e 01010000 51 feffffff 33330000  00040000" + std::string(17 * 8, '0') +
                              "e8030000  01000000 c9000000 02000000  02000000 01000000 01000000 65000000 03000000";
    test::ExpectBytes(MsgAckStartCombat{.m_start = {{0x23, 4, 300, 100, 1000, PLAY_TYPE::AUTO_RECORD}, {unit}}},
                      head + "01000000" + entry);

    // The count of 3 includes a unit of id 0. It takes its eight id bytes and nothing else, and is
    // not kept, so the next unit must be read straight after it.
    const auto withGap = test::DecodeHex<MsgAckStartCombat>(head + "03000000" + entry + "0000000000000000" + entry);
    ASSERT_EQ(withGap.m_start.m_tUnitRecords.size(), 2u);
    EXPECT_EQ(withGap.m_start.m_tUnitRecords[1].m_nInitHp, -2);
}

TEST(CombatMessages, EndAndReplay) {
    test::ExpectBytes(MsgDoCombatEnd{.m_nResult = RESULT_TYPE::LOSE, .m_nRounds = 31}, "01140000 02000000 1f000000");
    // On the wire 2 takes one byte, 1 four, 9 eight and 45 four.
    test::ExpectBytes(MsgAckCombatEnd{.m_tRewards = {{2, 1, 9, 45}}},
                      "01140000 00000000 01000000  02 01000000 0900000000000000 2d000000");
    test::ExpectBytes(MsgDoCameraInfo{.m_nReplayID = 5}, "00120000 0500000000000000");
    test::ExpectBytes(MsgDoStartCombat{.m_nRound = 1, .m_nStrategy = 2}, "00140000 01000000 02000000");
}

}  // namespace
}  // namespace message
