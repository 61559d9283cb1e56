/*
 * Handles the two requests that put an item on a ranger and supplies the attributes that worn
 * items add. Who wears what is not kept here but as m_wearer on the player's owned items, where 0
 * means nobody. Both requests check their ids and end in Wear, which writes that field; AddBonuses
 * reads it back whenever the rangers feature calls the registered source.
 */
#include "server/features/armoury.h"

#include "base/lookup.h"
#include "rules/item/equipment_rules.h"
#include "server/features/item_tables.h"
#include "server/features/items.h"

namespace server {
namespace {

// Whatever has no equipment template counts as TREASURE, so all treasures compete for one
// position.
rules::POS_TYPE PositionOf(const rules::ItemTmpl& tmpl) {
    const auto* equipment = tmpl.As<rules::EquipmentTmpl>();
    return equipment ? equipment->m_nEquipType : rules::POS_TYPE::TREASURE;
}

// A key carries both an attribute and a kind: absolute values add up in the flat part, factors in
// the per-mille part. A key of another kind, or of no fight attribute, adds nothing.
void Add(AttrBonus& bonus, rules::AttrKey key, double value) {
    const rules::FightAttr attr = rules::AttrOf(key);
    if (!rules::IsFightAttr(attr)) return;
    if (rules::KindOf(key) == rules::ATTR_TYPE::FATTR_ABS) bonus.m_flat[attr] += value;
    if (rules::KindOf(key) == rules::ATTR_TYPE::FATTR_FAC) bonus.m_perMille[attr] += value;
}

void AddOpenSkills(AttrBonus& bonus, const rules::Treasure& treasure, const ItemTables& tables) {
    for (const auto& [number, slot] : treasure.m_tBuffMap) {
        const auto* skill = base::Find(tables.m_treasureSkills, slot.m_nBuff);
        if (skill && slot.m_nOpen == rules::TreasureBuff::State::Open) Add(bonus, skill->m_nType, skill->m_nValue);
    }
}

}  // namespace

Armoury::Armoury(Player& player) : Feature(player) {
    On(&Armoury::Equip);
    On(&Armoury::EquipTreasure);
    // The callback holds `this`, so the armoury must live for as long as the rangers feature may
    // call it.
    Get<Rangers>().AddBonusSource([this](int64_t rangerId, AttrBonus& bonus) { AddBonuses(rangerId, bonus); });
}

message::MsgAckEquipEquipment Armoury::Equip(const message::MsgDoEquipEquipment& request) {
    const auto item = Get<Items>().Describe(request.m_nEid);
    // `piece` refers into what `item` holds, so `item` has to stay in scope until the reply is
    // built.
    const rules::Equipment& piece = Found(item->As<rules::Equipment>(), NO_SUCH_ITEM);
    const rules::Ranger ranger = Get<Rangers>().Describe(request.m_nRid);
    Check(rules::EquipmentRules::CanBeEquipByPro(piece, ranger.m_nProfession), WRONG_PROFESSION);
    Check(ranger.m_nLevel >= piece.Tmpl().m_nLevelReq, RANGER_LEVEL_TOO_LOW);
    Wear(piece.m_nID, ranger.m_nID);
    return {.m_nRid = ranger.m_nID, .m_nEid = piece.m_nID};
}

void Armoury::EquipTreasure(const message::MsgDoTreasureEquip& request) {
    Check(Get<Items>().Describe(request.m_nTreasureID)->m_nType == rules::ITEM_TYPE::TREASURE, NO_SUCH_ITEM);
    // Wear stores the ranger's id as it gets it, so the id has to be checked before.
    Check(Get<Rangers>().Owned().contains(request.m_nRangerID), NO_SUCH_RANGER);
    Wear(request.m_nTreasureID, request.m_nRangerID);
}

// An item has a single wearer field, so putting it on one ranger takes it off another. The item
// itself is skipped in the loop, and wearing it again changes nothing.
void Armoury::Wear(int64_t itemId, int64_t rangerId) {
    Items& items = Get<Items>();
    const rules::POS_TYPE position = PositionOf(*items.Describe(itemId)->m_tTmpl);
    for (const auto& [id, item] : items.Owned())
        if (id != itemId && item.m_wearer == rangerId && PositionOf(items.TemplateOf(item.m_tmplId)) == position)
            items.Change(id, [](OwnedItem& replaced) { replaced.m_wearer = 0; });
    items.Change(itemId, [&](OwnedItem& item) { item.m_wearer = rangerId; });
}

// Sums over the owned items on each call; no total is stored that a change of wearer would have to
// update.
void Armoury::AddBonuses(int64_t rangerId, AttrBonus& bonus) const {
    for (const auto& [id, owned] : Get<Items>().Owned()) {
        if (owned.m_wearer != rangerId) continue;
        const auto item = Get<Items>().Describe(id);
        if (const auto* gear = item->As<rules::Gear>()) Add(bonus, gear->m_nBaseAttrType, gear->m_nBaseAttrValue);
        if (const auto* treasure = item->As<rules::Treasure>()) AddOpenSkills(bonus, *treasure, Table(LoadItemTables));
    }
}

}  // namespace server
