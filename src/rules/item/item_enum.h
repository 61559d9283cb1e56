// The kinds of item, the backpack's page bits and the positions of gear.
#pragma once

#include <cstdint>

namespace rules {

// A POTION is whatever can be opened: chests, purses, name cards.
enum class ITEM_TYPE : int32_t { NORMAL = 1, POTION = 2, EQUIPMENT = 3, KFBOOK = 4, TREASURE = 5 };

namespace PAGE_TAG {
inline constexpr int32_t PACKS = 1;
inline constexpr int32_t PROPS = 2;
inline constexpr int32_t BOOK = 4;
inline constexpr int32_t EQUIPMENT = 8;
inline constexpr int32_t EXPPILLS = 16;
inline constexpr int32_t STUFF = 32;
inline constexpr int32_t WAKEUPPILLS = 64;
inline constexpr int32_t SOUL = 128;
}  // namespace PAGE_TAG

enum class POS_TYPE : int32_t { ALL = 0, WEAPON = 1, ARMOR = 2, TREASURE = 3 };

}  // namespace rules
