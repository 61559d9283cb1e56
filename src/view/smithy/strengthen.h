// The overlay that celebrates a strengthened (1) or refined (2) piece. Any touch takes it away.
#pragma once

#include <optional>
#include <string_view>

namespace view::smithy::VStrengthen {

inline constexpr std::string_view NAME = "VStrengthen";

// Each call builds an overlay of its own; without a type, none.
void VStrengthen(std::optional<int> type);

}  // namespace view::smithy::VStrengthen
