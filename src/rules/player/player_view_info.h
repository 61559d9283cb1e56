// What one player may see of another: the profile, and the rangers of the lineup.
#pragma once

#include <string>

#include "rules/player/ranger_view_info.h"

namespace rules {

struct PlayerViewInfo {
    int64_t id = 0;
    int32_t level = 0;
    int32_t officer = 0;
    int32_t power = 0;
    int32_t friendnum = 0;
    int32_t viplevel = 0;
    int32_t headid = 0;
    std::string name;
    RangerViewList rangermap;
};

}  // namespace rules
