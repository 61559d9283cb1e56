// Item records for tests that play the server.
#pragma once

#include "message/item.h"

namespace test {

using ItemRecord = std::shared_ptr<rules::ItemBase>;

// The other builders start from this one and then set the fields of their own kind.
inline ItemRecord Record(rules::ITEM_TYPE type, int64_t id, int32_t tmplId) {
    ItemRecord item = rules::MakeItem(type);
    item->m_nID = id;
    item->m_nTmplID = tmplId;
    return item;
}

inline ItemRecord Stack(int64_t id, int32_t tmplId, int32_t count, rules::ITEM_TYPE type = rules::ITEM_TYPE::NORMAL) {
    ItemRecord item = Record(type, id, tmplId);
    item->m_nStack = count;
    return item;
}

inline ItemRecord Piece(int64_t id, int32_t tmplId, int64_t wearer = 0, int32_t star = 0) {
    // The unchecked cast holds only because the record was made with the EQUIPMENT type just here;
    // the type and the cast must change together.
    const auto piece = std::static_pointer_cast<rules::Equipment>(Record(rules::ITEM_TYPE::EQUIPMENT, id, tmplId));
    piece->m_nRangerID = wearer;
    piece->m_nStar = star;
    return piece;
}

inline ItemRecord Treasure(int64_t id, int32_t tmplId, int64_t wearer = 0, int32_t level = 1) {
    // As with Piece, the cast relies on the TREASURE type asked for here.
    const auto treasure = std::static_pointer_cast<rules::Treasure>(Record(rules::ITEM_TYPE::TREASURE, id, tmplId));
    treasure->m_nRangerID = wearer;
    treasure->m_nLevel = level;
    return treasure;
}

inline message::MsgItemPush ItemPush(const std::vector<ItemRecord>& added, std::vector<int64_t> removed = {}) {
    message::MsgItemPush push{.m_tRemoveList = std::move(removed)};
    // The list is keyed by item id, so of two records with one id the later replaces the earlier.
    for (const ItemRecord& item : added) push.m_tAddList[item->m_nID] = item;
    return push;
}

// Takes any sized list of pointers to things with an m_nID, and keeps their order.
std::vector<int64_t> Ids(const auto& list) {
    std::vector<int64_t> ids;
    ids.reserve(list.size());
    for (const auto& item : list) ids.push_back(item->m_nID);
    return ids;
}

}  // namespace test
