// How the lists of items and of gear are sorted.
#pragma once

#include <algorithm>
#include <utility>

#include "rules/item/item.h"

namespace model {

// Items with equal keys keep their order.
void SortBy(auto& list, bool descending, auto keyOf) {
    std::ranges::stable_sort(
        list, [&](const auto& a, const auto& b) { return descending ? keyOf(*b) < keyOf(*a) : keyOf(*a) < keyOf(*b); });
}

// Worn gear ranks above all other, and by its wearer alone.
template <typename Merit>
std::pair<int64_t, Merit> GearRank(const rules::Gear& gear, Merit merit) {
    return gear.IsWorn() ? std::pair(gear.m_nRangerID, Merit{}) : std::pair(int64_t{0}, merit);
}

}  // namespace model
