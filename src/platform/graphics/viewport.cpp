/*
 * Maps design coordinates, whose y axis points up, to pixel rows counted downwards. Fit lets Onto
 * place the whole design area at the origin, then moves it to the centre.
 */
#include "platform/graphics/viewport.h"

#include <algorithm>

#include "platform/graphics/texture.h"

namespace platform {

Viewport Viewport::Fit(int width, int height) {
    const double scale = std::min(std::max(width, 1) / kDesignSize.width, std::max(height, 1) / kDesignSize.height);
    Viewport viewport = Onto({0, 0, kDesignSize.width, kDesignSize.height}, scale);
    // The box still starts at 0, so its right edge is its width: 80 within 100 leaves 10.
    const int left = (width - viewport.box.right) / 2;
    const int top = (height - viewport.box.bottom) / 2;
    viewport.transform = Transform::Translation(left, top) * viewport.transform;
    viewport.box = {left, top, left + viewport.box.right, top + viewport.box.bottom};
    return viewport;
}

Viewport Viewport::Onto(const Rect& area, double scale) {
    return {scale,
            {scale, 0, 0, -scale, -area.x * scale, area.Top() * scale},
            {0, 0, PixelsFor(area.width, scale), PixelsFor(area.height, scale)}};
}

}  // namespace platform
