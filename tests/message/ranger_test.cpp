/*
 * Fixes the bytes of the ranger, kungfu and lineup messages. Whole records are held against hex
 * strings, and RangerPushStart supplies the long first part of a ranger so that two tests can vary
 * what comes after it. Other tests decode lists with zero ids, a repeated id or a negative
 * position, where the decoder must know how many bytes a shortened entry takes.
 */
#include "message/ranger.h"

#include <gmock/gmock.h>

#include "message/kungfu.h"
#include "message/lineup.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using rules::FightAttr;
using test::DecodeHex;
using test::ExpectBytes;
using testing::ElementsAre;
using testing::Pair;

// A push of one ranger, up to its growth map.
std::string RangerPushStart() {
    // An attribute set is 19 numbers of four bytes; these 17 zeros lie between the first and the
    // last.
    const std::string zeros(17 * 8, '0');
    // The id is INT64_MIN + 1, its sign bit in the last byte. The text stops before the growth
    // count, which the caller adds.
    return "010f0000 00000000 01000000  0100000000000080 0200000000000000 03000000 04000000 05000000 06000000 07000000"
           "08000000 01000000 41 09000000 0a000000 0b000000  0c000000" +
           zeros + "0d000000  0e000000" + zeros + "0f000000";
}

TEST(RangerMessages, RecordBytes) {
    rules::Ranger ranger{INT64_MIN + 1, 2, 3, 4, rules::PROFESSION::DOCTOR, 6, 7, 8, "A", 9, 10, 11};
    ranger.m_baseAttr[FightAttr::MaxHP] = 12;
    ranger.m_baseAttr[FightAttr::Accuracy] = 13;
    ranger.m_finalAttr[FightAttr::MaxHP] = 14;
    ranger.m_finalAttr[FightAttr::Accuracy] = 15;
    ranger.m_tGrow = {{FightAttr::PhysicAtk, 16}};
    // Neither sorted nor freed of the second 18 on the wire.
    ranger.m_tActiveRel = {18, 17, 18};

    ExpectBytes(MsgAckViewRanger{.m_tRangers = {ranger}},
                RangerPushStart() + "01000000 02000000 10000000  03000000 12000000 11000000 12000000");
    ExpectBytes(MsgAckDismissRanger{.m_tRangerIDs = {7}}, "020f0000 00000000 01000000 0700000000000000");
}

TEST(RangerMessages, GrowthIdZeroHasNoValueAndTheLaterEntryHolds) {
    // Growth id 2 with 5, a bare 0, then id 2 with 6, which replaces the 5. The relation count
    // after them is -1 and is taken as none.
    const auto push = DecodeHex<MsgAckViewRanger>(RangerPushStart() +
                                                  "03000000 02000000 05000000 00000000 02000000 06000000  ffffffff");
    EXPECT_THAT(push.m_tRangers.at(0).m_tGrow, ElementsAre(Pair(FightAttr::PhysicAtk, 6)));
    EXPECT_TRUE(push.m_tRangers.at(0).m_tActiveRel.empty());
}

TEST(KungfuMessages, Bytes) {
    const rules::RangerKungfu record{1, {{2, {2, 3, 4}}}, 5, {6}};
    const std::string bytes =
        "0100000000000000 01000000 0200000000000000 03000000 04000000 05000000"
        "01000000 0600000000000000";
    // The map key is not sent apart: the record begins with the same ranger id.
    ExpectBytes(MsgAckRangerKungfus{.mapRangerKf = {{1, record}}}, "00130000 00000000 01000000" + bytes);
    ExpectBytes(MsgAckLearnKf{.knight = record, .kfitemId = 7}, "01130000 00000000" + bytes + "07000000");
    ExpectBytes(MsgDoLearnKf{.m_nRangerID = 1, .m_nBookID = 2}, "01130000 0100000000000000 0200000000000000");
}

TEST(KungfuMessages, FilledSlotsCloseUp) {
    // The four slots hold 0, 2, 0 and 4, so an index into m_slotIdList is not the slot's number.
    const auto reply = DecodeHex<MsgAckLearnKf>(
        "01130000 00000000 0100000000000000 00000000 00000000 04000000"
        "0000000000000000 0200000000000000 0000000000000000 0400000000000000 00000000");
    EXPECT_THAT(reply.knight.m_slotIdList, ElementsAre(2, 4));
}

TEST(LineupMessages, Bytes) {
    ExpectBytes(MsgDoSaveLineup{.m_nRangerID = 9, .m_nOperation = rules::LINEUP_OPERATION::TAKE_OFF, .m_nPos = 5},
                "00100000 0900000000000000 02000000 05000000 00000000");
    ExpectBytes(MsgAckLineupPush{.m_tRanger = {{5, 9}}, .m_nLineupType = rules::LINEUP_TYPE::ARENA},
                "01100000 00000000 01000000 05000000 0900000000000000 01000000");

    // Position 0 is a real one, unlike the zero ids of other lists; the -1 before it takes four
    // bytes.
    const auto push =
        DecodeHex<MsgAckLineupPush>("01100000 00000000 02000000 ffffffff 00000000 0900000000000000 01000000");
    EXPECT_THAT(push.m_tRanger, ElementsAre(Pair(0, 9))) << "a negative position carries no id";
}

}  // namespace
}  // namespace message
