// What changed on the screen from one frame to the next, so that only that is painted again.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/viewport.h"

namespace platform {

// Boxes of the output's pixels outside which the two lists draw the same, for `viewport`; absent where painting the
// whole frame again is as quick.
std::optional<std::vector<PixelBox>> Damage(const DrawList& before, const DrawList& after, const Viewport& viewport);

}  // namespace platform
