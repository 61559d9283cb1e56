// The popup in which a stack of material is sold: a slider, the least and the most, and the count to sell.
#pragma once

#include "rules/item/item.h"

namespace view::smithy::VSmithySellStuff {

inline constexpr std::string_view NAME = "VSmithySellStuff";
inline constexpr int TAG = 145;

void Open(rules::ItemPtr item);

}  // namespace view::smithy::VSmithySellStuff
