// Arithmetic on colours, and the ways of laying one picture over another.
#pragma once

#include "base/color.h"

namespace platform {

using base::Color;

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color WithAlpha(Color color, uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

// One colour seen through another: each channel is multiplied.
Color Modulate(Color first, Color second);
// The colour `share` (0 to 1) of the way between two others.
Color Mix(Color from, Color to, double share);

enum class Blend { Normal, Additive };

}  // namespace platform
