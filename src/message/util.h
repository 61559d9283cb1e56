// The records that travel inside several messages: `wire(m_finalAttr)` and `wire(m_ranger)` use these.
#pragma once

#include "message/wire.h"
#include "rules/ranger/ranger.h"

namespace message {

void Fields(Wire& wire, rules::FightAttrs& attrs);
void Fields(Wire& wire, rules::Ranger& ranger);

// A counted map in which some keys stand alone, without a value, and add no entry.
template <typename Key, typename Value, typename HasValue>
void SparseMap(Wire& wire, std::map<Key, Value>& map, HasValue hasValue) {
    std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
    map.clear();
    wire.List(entries, int32_t{}, [&](auto& entry) {
        wire(entry.first);
        if (!hasValue(entry.first)) return;
        wire(entry.second);
        map[entry.first] = entry.second;
    });
}

}  // namespace message
