// How every list is padded: with records whose m_nID is 0, never with null. Screens draw them as empty cards.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rules {

// True as well for no record at all, so that one test guards a list entry and a failed look-up alike.
bool IsPlaceholder(const auto& entry) {
    return !entry || entry->m_nID == 0;
}

template <class Record>
void PadWithPlaceholders(std::vector<std::shared_ptr<Record>>& list, size_t length) {
    while (list.size() < length) list.push_back(std::make_shared<Record>());
}

}  // namespace rules
