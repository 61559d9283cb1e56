/*
 * Sends item pushes and replies to the equipment and treasure managers and checks who wears what,
 * how the lists are filtered and sorted, which texts are shown and which replies notify. Both
 * managers keep a list of worn items for each ranger, which must follow a push whatever order its
 * items come in. The list tests compare ids, where 0 marks an empty slot.
 */
#include "harness/fake_smithy.h"
#include "harness/game.h"
#include "harness/item_pushes.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"

namespace model {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Filter = EquipmentManager::FILTER_TYPE;

class Gear : public testing::Test {
protected:
    // The lookup throws for a ranger without an entry, so the tests that expect nothing worn also
    // require that his emptied list remains.
    std::vector<int64_t> PiecesOf(int64_t ranger) const { return Ids(m_equipment.m_tRangerEquip.at(ranger)); }
    std::vector<int64_t> TreasuresOf(int64_t ranger) const { return Ids(m_treasures.m_tRangerTreasure.at(ranger)); }

    Game m_game;
    const EquipmentManager& m_equipment = FindModel<EquipmentManager>();
    const TreasureManager& m_treasures = FindModel<TreasureManager>();
};

TEST_F(Gear, ARangerWearsOneOfEachPositionWhateverTheOrderOfThePush) {
    m_game.Receive(ItemPush({Piece(1, 4021, 8), Piece(2, 4061, 8), Treasure(4, 5001, 8)}));
    // Piece 3 takes the position that piece 1 gives up, and piece 2 stays in its own. Treasure 4
    // is not mentioned again, yet treasure 5 displaces it, as a ranger wears one.
    m_game.Receive(ItemPush({Piece(1, 4021), Piece(3, 4022, 8), Treasure(5, 5002, 8)}));
    EXPECT_THAT(PiecesOf(8), UnorderedElementsAre(2, 3));
    EXPECT_THAT(TreasuresOf(8), ElementsAre(5));

    // Here piece 1 is put on before piece 3, in the same position, is taken off. Handling the
    // later removal must not strip the ranger of piece 1.
    m_game.Receive(ItemPush({Piece(1, 4021, 8, 3), Piece(3, 4022), Piece(2, 4061), Treasure(5, 5002)}));
    ASSERT_THAT(PiecesOf(8), ElementsAre(1));
    // The list holds the renewed piece: its fourth argument, 3, adds 2 a step to the base of 22,
    // which makes 28.
    EXPECT_EQ(m_equipment.m_tRangerEquip.at(8)[0]->m_nBaseAttrValue, 22 + 3 * 2);
    EXPECT_THAT(TreasuresOf(8), IsEmpty());
}

TEST_F(Gear, WhatPassesToAnotherRangerOrIsDeletedLeavesItsWearer) {
    m_game.Receive(ItemPush({Piece(1, 4021, 8), Treasure(2, 5001, 8), Piece(3, 4061, 8)}));
    // Pieces 1 and 2 go straight from ranger 8 to 9 without being taken off first, so the old
    // wearer's list has to be cleaned by the item's id. Piece 3 still names ranger 8 but now has
    // template 9999, and is dropped from his list.
    m_game.Receive(ItemPush({Piece(1, 4021, 9), Treasure(2, 5001, 9), Piece(3, 9999, 8)}));
    EXPECT_THAT(PiecesOf(8), IsEmpty());
    EXPECT_THAT(TreasuresOf(8), IsEmpty());

    // Items 1 and 2 are both sent and listed as deleted in one push; being sent wins, and they
    // stay worn.
    m_game.Receive(ItemPush({Piece(1, 4021, 9), Treasure(2, 5001, 9)}, {1, 2}));
    EXPECT_THAT(PiecesOf(9), ElementsAre(1));
    EXPECT_THAT(TreasuresOf(9), ElementsAre(2));

    m_game.Receive(ItemPush({}, {1, 2}));
    EXPECT_THAT(PiecesOf(9), IsEmpty());
    EXPECT_THAT(TreasuresOf(9), IsEmpty());
}

TEST_F(Gear, EquipmentLists) {
    m_game.Receive(ItemPush({Piece(1, 4025, 8), Piece(2, 4061, 9), Piece(3, 4011, 0, 2), Piece(4, 4021), Piece(5, 4011),
                             Piece(6, 4062), Treasure(7, 5001)}));
    // Filters narrow each other: no piece is both weapon and armour, so that case finds none.
    // EQUIPED keeps unworn pieces and those of the ranger given, so with 8 it adds piece 1 but not
    // piece 2, which ranger 9 wears. Short results are filled up to four slots.
    const std::tuple<int32_t, int64_t, std::vector<int64_t>> cases[] = {
        {Filter::NONE, 0, {2, 1, 6, 3, 4, 5}},
        {Filter::ARMOR, 0, {2, 6, 0, 0}},
        {Filter::WEAPON | Filter::ARMOR, 0, {0, 0, 0, 0}},
        {Filter::EQUIPED, 0, {6, 3, 4, 5}},
        {Filter::EQUIPED | Filter::WEAPON, 8, {1, 3, 4, 5}},
        {Filter::SORTID, 2, {1, 4, 0, 0}},
        {Filter::TMPLID | Filter::EQUIPED | Filter::NOTHATID, 4011, {5, 0, 0, 0}}};
    for (const auto& [filter, param, ids] : cases)
        EXPECT_EQ(Ids(m_equipment.GetEquipmentList(filter, true, param, 3)), ids) << filter;

    const auto ascending = m_equipment.GetEquipmentList(Filter::NONE, false);
    // The exact reverse of the first case above.
    EXPECT_THAT(Ids(ascending), ElementsAre(5, 4, 3, 6, 1, 2));
    // A piece remembers its position for each filter it was listed under. The plain list has just
    // renewed its entry to 6, while the 1 under ARMOR is left from the loop.
    EXPECT_EQ(ascending.back()->m_tSortIndex, (std::map<int32_t, int32_t>{{Filter::NONE, 6}, {Filter::ARMOR, 1}}));
}

TEST_F(Gear, TreasureLists) {
    // With the third argument set, even a player without treasures gets four empty slots.
    EXPECT_THAT(Ids(m_treasures.GetTreasureList(true, false, true)), ElementsAre(0, 0, 0, 0));
    m_game.Receive(ItemPush(
        {Treasure(1, 5001, 8), Treasure(2, 5008), Treasure(3, 5001, 0, 2), Treasure(4, 5002), Treasure(5, 5001)}));
    EXPECT_THAT(Ids(m_treasures.GetTreasureList()), ElementsAre(1, 2, 3, 4, 5));
    // The first argument turns the order round, and the second leaves out treasure 1, which is
    // worn.
    EXPECT_THAT(Ids(m_treasures.GetTreasureList(false, true)), ElementsAre(5, 4, 3, 2));
}

TEST_F(Gear, Texts) {
    // The key holds the attribute above its lowest four bits and a kind within them. Percentages
    // are stored in tenths, so 55 reads as 5.5%. The two managers differ on purpose-made cases:
    // attribute 10 is a percentage for equipment alone, attribute 9 for treasures alone.
    const std::tuple<rules::AttrKey, double, std::string, std::string> cases[] = {
        {2 << 4, 120, "+120", "+120"}, {1 << 4 | 1, 55, "+5.5%", "+55"}, {5 << 4, 55, "+5.5%", "+5.5%"},
        {10 << 4, 50, "+5%", "+50"},   {9 << 4, 50, "+50", "+5%"},       {2 << 4 | 2, 7, "7", "+7"}};
    for (const auto& [key, value, ofEquipment, ofTreasure] : cases) {
        EXPECT_EQ(EquipmentManager::GetAttrValStr(key, value), ofEquipment) << key;
        EXPECT_EQ(TreasureManager::GetAttrValStr(key, value), ofTreasure) << key;
    }
    EXPECT_EQ(EquipmentManager::GetAttrName(2 << 4 | 1), "物攻");
    EXPECT_EQ(EquipmentManager::GetAttrName(2 << 4 | 2), "位置属性");

    // A copy, so that changing the mask below leaves the game's own template as it was. The sample
    // piece refers to this copy, which is why each new mask shows in its description.
    rules::EquipmentTmpl tmpl = *FindModel<ItemManager>().GetItemTmpl<rules::EquipmentTmpl>(4023);
    const rules::Equipment piece = rules::SamplePiece(tmpl);
    EXPECT_EQ(EquipmentManager::GetLevelDesc(piece), "三阶武器");
    // The names are joined with a space before each. A mask with the five lowest bits set reads as
    // no restriction, while an empty mask gives no text.
    for (const auto& [mask, text] : {std::pair(0b100101, " 守将 射手"), {0b11111, "无限制"}, {0, ""}}) {
        tmpl.m_nProfMaskReq = mask;
        EXPECT_EQ(EquipmentManager::GetProfessionDesc(&piece), text);
    }
    EXPECT_EQ(EquipmentManager::GetProfessionDesc(nullptr), "");
}

TEST_F(Gear, OnlyASuccessfulReplyNotifiesAndCelebrates) {
    using namespace message;
    using enum NOTIFY_TAG;
    const FakeSmithy& smithy = FakeSmithy::Plug();
    const std::tuple<base::NetData, NOTIFY_TAG, int64_t> cases[] = {
        {Encode(MsgAckEquipEquipment{.m_nRid = 8, .m_nEid = 1}), EQUIPMENT_INFO_UPDATE, 8},
        {Encode(MsgAckRefineEquipment{}), SMITHY_HANDLEINFO_UPDATE, 0},
        {Encode(MsgAckRebuildEquipment{.m_nNewItemId = 5}), SMITHY_HANDLEINFO_UPDATE, 5},
        {Encode(MsgAckSellEquipment{}), SMITHY_MAININFO_UPDATE, 0},
        {Encode(MsgAckTreasureRefine{}), VGROWNMAIN_UPDATE, 0},
        {Encode(MsgAckTreasureRebuild{}), VRECASTINGMAIN_UPDATE, 0},
        {Encode(MsgAckTreasureRebuildConfirm{}), VRECASTINGMAIN_UPDATE, 0}};
    for (const auto& [reply, tag, param] : cases) {
        // Recording starts afresh for each case; two cases share the smithy's tag, and each must
        // hear one notification of its own.
        const auto& heard = m_game.Record(tag);
        // The refusal goes first and has the type of the good reply. Since one notification is
        // heard in the end, the refusal raised none.
        m_game.Refuse(Decode<MsgBase>(reply).m_nType, 0x1601);
        m_game.ReceiveBytes(reply);
        m_game.Step();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Int64(1), param);
    }
    m_game.Expect("没有这件物品");
    using enum SmithyPresenter::Success;
    // Seven good replies and seven refusals leave two celebrations, in the order of the cases.
    EXPECT_THAT(smithy.m_successes, ElementsAre(Strengthened, TierUpgraded));
}

}  // namespace
}  // namespace model
