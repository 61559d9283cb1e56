// A side's six slots: 1 to 3 are the back row, 4 to 6 the front row; 1 and 4 share column 0.
#pragma once

#include "rules/combat/combat_enum.h"

namespace rules {

inline constexpr int32_t GRID_COLUMNS = 3;
inline constexpr int32_t GRID_SLOTS = 6;
inline constexpr int32_t BACK_ROW = 0;
inline constexpr int32_t FRONT_ROW = 1;

constexpr int32_t GetXFromPos(int32_t pos) {
    return (pos - 1) % GRID_COLUMNS;
}

constexpr int32_t GetYFromPos(int32_t pos) {
    return (pos - 1) / GRID_COLUMNS;
}

constexpr int32_t GetPosFromCoord(int32_t x, int32_t y) {
    return GRID_COLUMNS * y + x + 1;
}

// Names one slot of one side.
constexpr int32_t BattleKey(int32_t pos, TEAM_TYPE team) {
    return pos << 4 | static_cast<int32_t>(team);
}

}  // namespace rules
