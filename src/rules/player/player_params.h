// The keys under which the server keeps a player's counters and times.
#pragma once

#include "common/mgr_tag.h"

namespace rules {

// nTag counts within one manager, so it identifies nothing alone: ENERGY and TREASURE both use 0.
constexpr int32_t MakeParamTag(common::MGR_TAG mgrTag, int32_t nTag) {
    return common::MakeTag(mgrTag, nTag);
}

inline constexpr int32_t ENERGY_BOUGHT_TODAY = MakeParamTag(common::MGR_TAG::ENERGY, 0);
// The key itself is an int32_t; the note at the end of the line concerns the value kept under it.
inline constexpr int32_t NEXT_ENERGY_TIME = MakeParamTag(common::MGR_TAG::CURRENCY, 2);  // 64-bit
// The server files its values under these numbers, so changing one here would read another entry
// or none.
inline constexpr int32_t DRAWRANGER_PARAM_RUNEFREEUSED = MakeParamTag(common::MGR_TAG::DRAWRANGER, 1);
inline constexpr int32_t DRAWRANGER_PARAM_GOLDFREEUSED = MakeParamTag(common::MGR_TAG::DRAWRANGER, 2);
inline constexpr int32_t DRAWRANGER_PARAM_RUNEFREETIME = MakeParamTag(common::MGR_TAG::DRAWRANGER, 3);  // 64-bit
inline constexpr int32_t DRAWRANGER_PARAM_GOLDFREETIME = MakeParamTag(common::MGR_TAG::DRAWRANGER, 4);  // 64-bit
inline constexpr int32_t TREASURE_FREE_RECASTS = MakeParamTag(common::MGR_TAG::TREASURE, 0);            // 64-bit
inline constexpr int32_t TREASURE_RECAST_TIME = MakeParamTag(common::MGR_TAG::TREASURE, 1);             // 64-bit

}  // namespace rules
