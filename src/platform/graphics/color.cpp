/*
 * Both functions treat the four channels alike, alpha included, and round to whole steps.
 */
#include "platform/graphics/color.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color Modulate(Color first, Color second) {
    // Adding 127 rounds to the nearest: 128 by 128 gives 16511 / 255 = 64.
    auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {times(first.r, second.r), times(first.g, second.g), times(first.b, second.b), times(first.a, second.a)};
}

Color Mix(Color from, Color to, double share) {
    // A share past 1 would overflow the byte: 200 to 250 at 2 gives 300, held at 255.
    auto mix = [share](int x, int y) {
        return static_cast<uint8_t>(std::clamp(std::lround(x + (y - x) * share), 0L, 255L));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace platform
