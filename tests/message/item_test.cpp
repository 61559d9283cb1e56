/*
 * Fixes the bytes of the item, equipment and treasure messages. The item push packs several kinds
 * of record into one list: template id 0 marks a removal, otherwise the type decides which class
 * is built and which fields follow. One test decodes such a push and encodes it again, another
 * repeats ids and slots, and the rest hold requests and replies against hex strings.
 */
#include "message/item.h"

#include <gmock/gmock.h>

#include "message/equipment.h"
#include "message/treasure.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using test::DecodeHex;
using test::ExpectBytes;
using testing::ElementsAre;

TEST(ItemMessages, EachKindOfRecordInThePush) {
    // Type 2 has a stack of 7 and an end time; type 99 has a stack of 0 and stops there, without
    // an end time. Type 3 is equipment, type 5 a treasure with one slot, and the last record, with
    // template id 0, a removal.
    const std::string hex =
        "00160000 05000000"
        "0100000000000000 e9030000 02000000 07000000 0800000000000001"
        "0200000000000000 ea030000 63000000 00000000"
        "0300000000000000 b50f0000 03000000 04000000 0500000001000000"
        "0400000000000000 89130000 05000000 06000000 09000000 0a00000000000000"
        "    01000000 03000000 0b000000 02000000 0c000000"
        "0600000001000000 00000000";
    const auto push = DecodeHex<MsgItemPush>(hex);
    ExpectBytes(push, hex);
    EXPECT_THAT(push.m_tRemoveList, ElementsAre(0x1'0000'0006));

    // A cast to a reference throws std::bad_cast if the push built another class, so the kind is
    // checked too.
    const auto& stack = dynamic_cast<rules::Item&>(*push.m_tAddList.at(1));
    EXPECT_EQ(std::tuple(stack.m_nID, stack.m_nTmplID, stack.m_nType, stack.m_nStack, stack.m_nEndTime),
              std::tuple(1, 1001, rules::ITEM_TYPE::POTION, 7, 0x0100'0000'0000'0008));
    const auto& empty = dynamic_cast<rules::Item&>(*push.m_tAddList.at(2));
    EXPECT_EQ(std::tuple(empty.m_nType, empty.m_nStack, empty.m_nEndTime), std::tuple(rules::ITEM_TYPE{99}, 0, 0));
    // The stack of 1 is not in the bytes, which give equipment a star and a ranger id.
    const auto& piece = dynamic_cast<rules::Equipment&>(*push.m_tAddList.at(3));
    EXPECT_EQ(std::tuple(piece.m_nStar, piece.m_nRangerID, piece.m_nStack), std::tuple(4, 0x1'0000'0005, 1));
    const auto& treasure = dynamic_cast<rules::Treasure&>(*push.m_tAddList.at(4));
    EXPECT_EQ(std::tuple(treasure.m_nLevel, treasure.m_nExp, treasure.m_nRangerID), std::tuple(6, 9, 10));
    const rules::TreasureBuff& slot = treasure.m_tBuffMap.at(3);
    EXPECT_EQ(std::tuple(slot.m_nBuff, slot.m_nOpen, slot.m_nTemp),
              std::tuple(11, rules::TreasureBuff::State::Open, 12));
}

TEST(ItemMessages, TheLaterOfTwoRecordsOrSlotsHolds) {
    // Id 1 comes as a plain item, as a removal and as a treasure. The treasure replaces the item,
    // but the id stays in the remove list. Both slots of the treasure have number 1, with buff 5
    // and then 6.
    const auto push = DecodeHex<MsgItemPush>(
        "00160000 03000000  0100000000000000 e9030000 01000000 00000000  0100000000000000 00000000"
        "0100000000000000 89130000 05000000 01000000 00000000 0000000000000000 02000000"
        "01000000 05000000 01000000 00000000  01000000 06000000 01000000 00000000");
    EXPECT_THAT(push.m_tRemoveList, ElementsAre(1));
    const auto& slots = dynamic_cast<rules::Treasure&>(*push.m_tAddList.at(1)).m_tBuffMap;
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots.at(1).m_nBuff, 6);
}

TEST(ItemMessages, UseAndSaleBytes) {
    ExpectBytes(MsgDoSellItem{.m_nItemID = 1, .m_nNum = 2}, "00350000 0100000000000000 02000000");
    ExpectBytes(MsgDoUseItem{.m_nItemID = 1, .m_nNum = 2}, "01350000 0100000000000000 02000000");
    // The drop goes out as 7, then its type as 2, then 9, which is not the order of the struct.
    MsgAckUseItem reply{.dropList = {{rules::DROP_TYPE::CURRENCY, 7, 9}}};
    ExpectBytes(reply, "01350000 00000000 01000000 07000000 02000000 09000000");
    // After a nonzero result comes a four-byte zero for no error text, and this reply still sends
    // its drops.
    reply.m_nResult = 5;
    ExpectBytes(reply, "01350000 05000000 00000000 01000000 07000000 02000000 09000000");
}

TEST(ItemMessages, EquipmentBytes) {
    // The request puts the item before the ranger, the reply the ranger before the item; the ids 1
    // and 2 make a swap visible.
    ExpectBytes(MsgDoEquipEquipment{.m_nEid = 1, .m_nRid = 2}, "001e0000 0100000000000000 0200000000000000");
    ExpectBytes(MsgAckEquipEquipment{.m_nRid = 2, .m_nEid = 1}, "001e0000 00000000 0200000000000000 0100000000000000");
    ExpectBytes(MsgDoRefineEquipment{.m_nEid = 1}, "011e0000 0100000000000000");
    ExpectBytes(MsgDoRebuildEquipment{.m_nEid = 1, .m_tConsumed = {3, 2}},
                "021e0000 0100000000000000 02000000 0300000000000000 0200000000000000");
    ExpectBytes(MsgAckRebuildEquipment{.m_nNewItemId = 4}, "021e0000 00000000 0400000000000000");
    ExpectBytes(MsgDoSellEquipment{.m_nItemID = 1, .m_nNum = 2}, "041e0000 0100000000000000 02000000");
}

TEST(ItemMessages, TreasureBytes) {
    // The ranger goes first here, unlike in MsgDoEquipEquipment.
    ExpectBytes(MsgDoTreasureEquip{.m_nRangerID = 2, .m_nTreasureID = 1}, "003c0000 0200000000000000 0100000000000000");
    ExpectBytes(MsgDoTreasureRefine{.m_nTreasureID = 1, .m_tFed = {3}},
                "013c0000 0100000000000000 01000000 0300000000000000");
    ExpectBytes(MsgDoTreasureRebuild{.m_nTreasureID = 1, .m_nSlot = 2}, "023c0000 0100000000000000 02000000");
    ExpectBytes(MsgDoTreasureRebuildConfirm{.m_nTreasureID = 1, .m_nSlot = 2}, "033c0000 0100000000000000 02000000");
}

}  // namespace
}  // namespace message
