// Where the profile's overlays stand among other things.
#pragma once

#include "view/core/prelude.h"

namespace view::playerview {

// Wins over any list on the screen beneath.
inline constexpr int OVERLAY_PRIORITY = SCROLL_PRIORITY - 1;
inline constexpr int OVERLAY_Z = 1;

}  // namespace view::playerview
