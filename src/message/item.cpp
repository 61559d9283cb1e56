/*
 * Carries the inventory push in both directions with one set of functions; the `ReadItem`
 * overloads write as well as read. `Fields` joins additions and deletions into one list, `Entry`
 * handles the ids and the type, and the overload for the record's class handles the rest. After
 * reading, the entries are split into the two collections again.
 */
#include "message/item.h"

namespace message {
namespace {

using RecordPtr = std::shared_ptr<rules::ItemBase>;

void ReadItem(Wire& wire, rules::Item& item) {
    wire(item.m_nStack);
    // A stack of 0 ends the record: no end time follows it.
    if (item.m_nStack != 0) wire(item.m_nEndTime);
}

void ReadItem(Wire& wire, rules::Equipment& piece) {
    wire(piece.m_nStar, piece.m_nRangerID);
}

void ReadItem(Wire& wire, rules::Treasure& treasure) {
    wire(treasure.m_nLevel, treasure.m_nExp, treasure.m_nRangerID);
    std::vector<rules::TreasureBuff> slots;
    for (const auto& [number, slot] : treasure.m_tBuffMap) slots.push_back(slot);
    wire.List(slots, int32_t{}, [&](rules::TreasureBuff& slot) {
        wire(slot.m_nSlot, slot.m_nBuff, slot.m_nOpen, slot.m_nTemp);
        // The key is the number inside the record, so a repeated number replaces the earlier slot.
        treasure.m_tBuffMap[slot.m_nSlot] = slot;
    });
}

// One entry of the list; a deletion has no record.
void Entry(Wire& wire, int64_t& id, RecordPtr& record) {
    int32_t tmplId = record ? record->m_nTmplID : 0;
    wire(id, tmplId);
    if (tmplId == 0) return;

    rules::ITEM_TYPE type = record ? record->m_nType : rules::ITEM_TYPE{};
    wire(type);
    // The type has to be read before this, since it decides which class is made and so which
    // fields follow.
    if (wire.Reading()) {
        record = rules::MakeItem(type);
        record->m_nID = id;
        record->m_nTmplID = tmplId;
    }
    if (auto* item = dynamic_cast<rules::Item*>(record.get())) ReadItem(wire, *item);
    if (auto* piece = dynamic_cast<rules::Equipment*>(record.get())) ReadItem(wire, *piece);
    if (auto* treasure = dynamic_cast<rules::Treasure*>(record.get())) ReadItem(wire, *treasure);
}

}  // namespace

void MsgItemPush::Fields(Wire& wire) {
    std::vector<std::pair<int64_t, RecordPtr>> entries(m_tAddList.begin(), m_tAddList.end());
    // The null record makes `Entry` send template 0 and stop there.
    for (const int64_t id : m_tRemoveList) entries.emplace_back(id, nullptr);
    wire.List(entries, int32_t{}, [&](auto& entry) { Entry(wire, entry.first, entry.second); });
    if (!wire.Reading()) return;

    for (auto& [id, record] : entries) {
        if (record) {
            m_tAddList[id] = std::move(record);
        } else {
            m_tRemoveList.push_back(id);
        }
    }
}

}  // namespace message
