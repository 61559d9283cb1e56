// A reward of any kind: so many of an item, a currency, experience or a ranger.
#pragma once

#include <cstdint>
#include <vector>

namespace rules {

enum class DROP_TYPE : int32_t { ITEM = 1, CURRENCY, RANGER_EXP, PLAYER_EXP, RANGER, ERROR };

struct Drop {
    DROP_TYPE m_nType{};
    int32_t m_nID = 0;  // An item template, a currency type or a ranger template; experience has none.
    int32_t m_nAmount = 0;

    bool operator==(const Drop&) const = default;
};

using Drops = std::vector<Drop>;

}  // namespace rules
