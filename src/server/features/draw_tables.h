// The stand-in's table of what each recruit pack may bring.
#pragma once

#include <filesystem>
#include <map>

#include "rules/item/drop.h"

namespace server {

struct WeightedDrop {
    rules::Drop m_drop;
    int32_t m_weight = 1;
};

using DrawPool = std::vector<WeightedDrop>;

struct DrawPackPools {
    DrawPool m_cheap;  // the cheap draw
    DrawPool m_gold;   // the gold draw, and each of ten
};

using DrawTables = std::map<int32_t, DrawPackPools>;

// A pack without both pools, or a pool whose weights are not all above 0, stops the stand-in at start.
DrawTables LoadDrawTables(const std::filesystem::path& contentDir);

}  // namespace server
