/*
 * Carries the rangers' skills as counted lists on the wire and as maps by id in memory.
 * `KeyedList` converts at both levels: the rangers of the reply, and the skills of each ranger.
 */
#include "message/kungfu.h"

namespace message {
namespace {

// A counted list of records, kept by the id that each one carries.
template <typename Record, typename Entry>
void KeyedList(Wire& wire, std::map<int64_t, Record>& map, int64_t Record::*id, Entry entry) {
    std::vector<Record> records;
    records.reserve(map.size());
    for (const auto& [key, record] : map) records.push_back(record);
    wire.List(records, int32_t{}, entry);
    // Of two records with one id, the later holds.
    for (const Record& record : records) map[record.*id] = record;
}

}  // namespace

void Fields(Wire& wire, rules::RangerKungfu& record) {
    wire(record.m_nRangerID);
    KeyedList(wire, record.m_tKungfu, &rules::Kungfu::m_nId,
              [&](rules::Kungfu& skill) { wire(skill.m_nId, skill.m_nTmplId, skill.m_nLvl); });
    wire(record.m_nKungfu, record.m_slotIdList);
    // Empty slots go, so 0, 5, 0, 7 becomes 5, 7: an index here is not a slot number.
    std::erase(record.m_slotIdList, 0);
}

void MsgAckRangerKungfus::Fields(Wire& wire) {
    KeyedList(wire, mapRangerKf, &rules::RangerKungfu::m_nRangerID, [&](rules::RangerKungfu& record) { wire(record); });
}

}  // namespace message
