// What each ranger wears, by ranger id.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace model {

template <typename Kind>
using WornIndex = std::map<int64_t, std::vector<std::shared_ptr<const Kind>>>;

// Takes the item out of every ranger's list. A list that becomes empty stays.
template <typename Kind>
void TakeOff(WornIndex<Kind>& index, int64_t itemId) {
    for (auto& [rangerId, worn] : index) std::erase_if(worn, [&](const auto& gear) { return gear->m_nID == itemId; });
}

}  // namespace model
