// Professions, the filter bits of the ranger list, portrait cuts and terrains.
#pragma once

#include <cstdint>

namespace rules {

enum class PROFESSION : int32_t { DEFENCE = 1, FORCE = 2, SHOOT = 3, TACTICS = 4, DOCTOR = 5, END = 6 };

// Each bit names the rangers that it leaves out.
namespace FILTER {
inline constexpr int32_t NONE = 0;
inline constexpr int32_t ATTEND = 0x01;
inline constexpr int32_t STANDBY = 0x02;
}  // namespace FILTER

// NONE is the bust.
enum class FRAMETYPE : int32_t { NONE = 1, HEAD = 2, CARD = 3, LIST = 4 };

enum class TERRAIN_TYPE : int32_t { GRASS = 1, MOUNTAIN = 2, FOREST = 3, RIVER = 4 };

// The adaptation level, 0 to 15, that an adaptability word holds for a terrain.
constexpr int32_t GetAdapt(TERRAIN_TYPE terrain, int32_t adaptability) {
    const auto nibble = static_cast<uint32_t>(terrain) - 1;
    return nibble < 8 ? static_cast<int32_t>(static_cast<uint32_t>(adaptability) >> (4 * nibble) & 0xF) : 0;
}

}  // namespace rules
