// Lineups: their types, who stands where, and the player level at which each position opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

namespace rules {

enum class LINEUP_TYPE : int32_t { NORMAL = 0, ARENA = 1, END = 2 };
enum class LINEUP_POS : int32_t { BACK = 0, MIDDLE = 1, FRONT = 2 };
enum class LINEUP_OPERATION : int32_t { PUT_ON = 1, TAKE_OFF = 2 };

// The bit of a type in a lineup-type mask; none for a type that no mask can hold.
constexpr int32_t LineupMask(LINEUP_TYPE type) {
    return static_cast<uint32_t>(type) < 31 ? 1 << static_cast<int32_t>(type) : 0;
}
inline constexpr int32_t ALL_LINEUPS = LineupMask(LINEUP_TYPE::END) - 1;

// Position, 1 to 6, to ranger id.
using Lineup = std::map<int32_t, int64_t>;

struct LineupTemplates {
    std::map<int32_t, int32_t> m_tOpenTmpl;  // Position to player level; a position without an entry never opens.

    bool IsPosOpenByLevel(int32_t pos, int32_t level) const;
};

LineupTemplates LoadLineupTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
