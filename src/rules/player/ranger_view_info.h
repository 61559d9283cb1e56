// One ranger of another player, as far as that player's profile tells.
#pragma once

#include <cstdint>
#include <vector>

namespace rules {

struct RangerViewInfo {
    int64_t id = 0;
    int32_t tmplid = 0;
    int32_t level = 0;
    int32_t power = 0;
    int32_t index = 0;                   // The lineup position.
    std::vector<int32_t> relationskill;  // The active relations.
    std::vector<int32_t> equipmentmap;   // Item templates.
    std::vector<int32_t> kungfumap;      // Skill templates.
    std::vector<int32_t> attrmap;        // By fight attribute, from MaxHP on.
};

using RangerViewList = std::vector<RangerViewInfo>;

}  // namespace rules
