// Queries that say "absent" instead of inventing an entry or reading out of bounds.
#pragma once

#include <cstdint>
#include <iterator>

namespace base {

// The value under `key`, or null.
template <typename Map, typename Key>
auto* Find(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <typename Map, typename Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto* value = Find(map, key);
    return value ? *value : fallback;
}

// The entry at a 1-based position, or null.
template <typename List>
auto* At(List& list, int64_t position) {
    return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

}  // namespace base
