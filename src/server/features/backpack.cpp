/*
 * Sells items for coins and opens usable ones for their drops. Both paths read what they need from
 * the item first, then take it from the player, then pay, so a check that fails before the taking
 * leaves the backpack as it was.
 */
#include "server/features/backpack.h"

#include "base/lookup.h"
#include "base/number.h"
#include "message/equipment.h"
#include "rules/item/equipment_rules.h"
#include "rules/item/treasure_rules.h"
#include "server/features/item_tables.h"
#include "server/features/items.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {

Backpack::Backpack(Player& player) : Feature(player) {
    // One generic lambda serves both messages, since they name their fields alike. On cannot
    // deduce a message type from it, hence the explicit ones below.
    const auto sell = [this](const auto& request) { Sell(request.m_nItemID, request.m_nNum); };
    On<message::MsgDoSellItem>(sell);
    On<message::MsgDoSellEquipment>(sell);
    On(&Backpack::Use);
}

void Backpack::Sell(int64_t id, int32_t count) {
    // Priced before the taking, which may remove the last of the item.
    const double price = UnitPrice(*Get<Items>().Describe(id));
    Get<Items>().Take(id, count);
    // The product is converted, not the unit price: at 2.5 each, three items are worth 7.5 before
    // the one conversion.
    Get<Wallet>().Grant(CURRENCY_TYPE::COIN, base::ToInt64(price * count));
}

double Backpack::UnitPrice(const rules::ItemBase& item) const {
    if (const auto* piece = item.As<rules::Equipment>()) return Table(rules::LoadEquipmentRules).GetPrice(piece);
    if (const auto* treasure = item.As<rules::Treasure>()) return Table(rules::LoadTreasureRules).GetSell(treasure);
    return item.m_tTmpl->m_nSellPrice;
}

// This reply carries its count of drops even when it refuses.
message::MsgAckUseItem Backpack::Use(const message::MsgDoUseItem& request) {
    try {
        return {.dropList = Open(request.m_nItemID, request.m_nNum)};
    } catch (const Refusal& refusal) {
        RefuseWith(refusal.m_result, message::MsgAckUseItem{});
    }
}

rules::Drops Backpack::Open(int64_t id, int32_t count) {
    const auto* tmpl = Get<Items>().Describe(id)->m_tTmpl->As<rules::NormalTmpl>();
    // A use parameter above 0 also keeps the remainder and the division below from dividing by
    // zero.
    Check(tmpl && tmpl->m_nUseParam > 0, ITEM_NOT_USABLE);
    const ItemYield& yield = Found(base::Find(Table(LoadItemTables).m_yields, tmpl->m_nID), ITEM_NOT_USABLE);
    // m_nUseParam is how many items one use consumes: at 5, a count of 15 makes three uses and 12
    // is refused.
    Check(count % tmpl->m_nUseParam == 0, NOT_ENOUGH_ITEMS);
    Get<Items>().Take(id, count);

    rules::Drops drops;
    for (int32_t use = 0; use < count / tmpl->m_nUseParam; ++use) {
        // A pick yields one drop per use, drawn anew each time with equal chances; otherwise each
        // use yields the whole list.
        if (yield.m_isPick) {
            drops.push_back(yield.m_drops.at(Random().Draw(0, std::ssize(yield.m_drops) - 1)));
        } else {
            drops.insert(drops.end(), yield.m_drops.begin(), yield.m_drops.end());
        }
    }
    return Get<Rewards>().Grant(drops);
}

}  // namespace server
