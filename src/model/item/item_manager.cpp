/*
 * Keeps the player's items in step with the server's pushes and answers queries on them. A push
 * first removes items, then gives each new record its template and hands gear to the equipment or
 * treasure manager, which files it under its wearer; ITEM_CHANGE goes out last, when inventory and
 * indexes agree. Lists and counts are built on demand through Select, which passes over items
 * without a template, so their filters and sort keys may read m_tTmpl unchecked.
 */
#include "model/item/item_manager.h"

#include "base/log.h"
#include "message/item.h"
#include "model/core/optional_picture.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_order.h"
#include "model/item/treasure_manager.h"

namespace model {
namespace {

using rules::ItemBase;

constexpr size_t kGridColumns = 4;

bool Passes(const ItemBase& item, ItemManager::FILTER_TYPE filter, int32_t param) {
    using enum ItemManager::FILTER_TYPE;
    if (filter == TYPE) return item.m_nType == rules::ITEM_TYPE{param};
    // The page tag must match as a whole here, while GetBagItemList tests its bits.
    if (filter == PAGETAG) return item.m_tTmpl->m_nPagTag == param;
    return filter != TMPL || item.m_nTmplID == param;
}

// An id does not tell the kind of its item, so both indexes are searched.
void TakeOffEveryone(int64_t itemId) {
    TakeOff(FindModel<EquipmentManager>().m_tRangerEquip, itemId);
    TakeOff(FindModel<TreasureManager>().m_tRangerTreasure, itemId);
}

}  // namespace

ItemManager::ItemManager() : ItemTemplates(rules::LoadItemTemplates(ContentDir())) {}

void ItemManager::InitMsgMap() {
    Handle(&ItemManager::OnItemPush);
}

void ItemManager::OnItemPush(const message::MsgItemPush& push) {
    const auto removed = std::make_shared<ItemMap>();
    for (const int64_t id : push.m_tRemoveList) {
        // Extracting moves the entry over without copying it. For an id that is not owned the
        // handle is empty and the insert does nothing.
        removed->insert(m_tItem.extract(id));
        TakeOffEveryone(id);
    }

    const auto updated = std::make_shared<ItemMap>();
    for (const auto& [id, item] : push.m_tAddList) {
        Admit(item);
        // The inventory and the notification share one record. An id that is in both lists of a
        // push ends up owned, since additions come second.
        m_tItem[id] = (*updated)[id] = item;
    }
    common::AddNotification(NOTIFY_TAG::ITEM_CHANGE, removed, updated);
}

void ItemManager::Admit(const std::shared_ptr<ItemBase>& item) const {
    // The template must be set first, because InitEquipment and InitTreasure read it.
    item->m_tTmpl = TemplateFor(*item);
    if (!item->m_tTmpl) {
        base::LogError("item {} has the unknown template {}", item->m_nID, item->m_nTmplID);
        // An earlier record of this id may still be filed as worn. The caller stores the new one
        // all the same, and GetItem hides it.
        TakeOffEveryone(item->m_nID);
    } else if (const auto piece = std::dynamic_pointer_cast<rules::Equipment>(item)) {
        FindModel<EquipmentManager>().InitEquipment(piece);
    } else if (const auto treasure = std::dynamic_pointer_cast<rules::Treasure>(item)) {
        FindModel<TreasureManager>().InitTreasure(treasure);
    }
}

// To gear, a template of another kind is as good as none.
const rules::ItemTmpl* ItemManager::TemplateFor(const ItemBase& item) const {
    if (item.As<rules::Equipment>()) return GetItemTmpl<rules::EquipmentTmpl>(item.m_nTmplID);
    if (item.As<rules::Treasure>()) return GetItemTmpl<rules::TreasureTmpl>(item.m_nTmplID);
    return GetItemTmpl(item.m_nTmplID);
}

platform::Picture ItemManager::GetItemIcon(int32_t tmplID) const {
    const rules::ItemTmpl* tmpl = GetItemTmpl(tmplID);
    return tmpl ? LoadIfPresent(fmt::format("view/icon/item/{}.png", tmpl->m_nIconID)) : platform::Picture();
}

int64_t ItemManager::GetItemNum(int32_t tmplid) const {
    int64_t count = 0;
    // Adds up separate stacks: 99 and 5 give 104. The list call also renumbers m_index of the
    // items it counts.
    for (const rules::ItemPtr& item : GetItemList(FILTER_TYPE::TMPL, true, tmplid)) count += item->m_nStack;
    return count;
}

rules::ItemList ItemManager::GetItemList(FILTER_TYPE filter, bool bDesc, int32_t filterParam, bool fill) const {
    rules::ItemList list = Select([&](const ItemBase& item) { return Passes(item, filter, filterParam); });
    SortBy(list, bDesc, [](const ItemBase& item) { return std::pair(item.m_tTmpl->m_nQuality, item.m_nTmplID); });
    int32_t place = 0;
    // Holds the place in the latest list that contained the item, from 1; placeholders are added
    // afterwards and get none.
    for (const rules::ItemPtr& item : list) item->m_index = ++place;

    // Rounds up to whole rows: 5 items need (5 + 3) / 4 = 2 rows, so 8 entries, and an empty list
    // still fills one row of 4.
    const size_t rows = std::max<size_t>((list.size() + kGridColumns - 1) / kGridColumns, 1);
    if (fill) rules::PadWithPlaceholders(list, rows * kGridColumns);
    return list;
}

std::vector<rules::ItemList> ItemManager::GetBagItemList(int32_t tag) const {
    const int32_t shownPages = base::ValueOr(m_tBagTagTmpl, tag).m_nShowTag;
    rules::ItemList list = Select([&](const ItemBase& item) {
        const auto* gear = item.As<rules::Gear>();
        // One shared bit is enough: a tab showing 6 takes items of page tag 2 or 4.
        return (item.m_tTmpl->m_nPagTag & shownPages) && !(gear && gear->IsWorn());
    });
    SortBy(list, true, [](const ItemBase& item) { return std::pair(item.m_tTmpl->m_nCompId, item.m_nTmplID); });

    std::vector<rules::ItemList> rows;
    for (rules::ItemPtr& item : list) {
        // Seven items give rows of 3, 3 and 1; no items give no rows at all.
        if (rows.empty() || rows.back().size() == BAG_COLUMNS) rows.emplace_back();
        rows.back().push_back(std::move(item));
    }
    return rows;
}

}  // namespace model
