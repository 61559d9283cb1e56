// How the design area lies in an output: as large as fits, centred, with bars on two sides.
#pragma once

#include "platform/geometry.h"
#include "platform/graphics/image.h"

namespace platform {

struct Viewport {
    double scale = 1;
    // From design coordinates to the output's pixels.
    Transform transform;
    PixelBox box;

    static Viewport Fit(int width, int height);
    // An image of `area` alone.
    static Viewport Onto(const Rect& area, double scale);
};

}  // namespace platform
