// The colours in which the names of rangers, items, skills and rewards show their quality.
#pragma once

#include <array>

#include "base/color.h"

namespace rules {

struct QualityColor {
    base::Color color;
    base::Color stroke;
};

// White, green, blue, purple, orange: qualities 1 to 5.
inline constexpr std::array<QualityColor, 5> QUALITY_COLOR{{
    {{255, 255, 255}, {0, 0, 0}},
    {{1, 117, 6}, {255, 255, 255}},
    {{0, 96, 157}, {255, 255, 255}},
    {{201, 2, 189}, {255, 255, 255}},
    {{255, 144, 0}, {0, 0, 0}},
}};

// A quality outside 1 to 5 is white.
constexpr const QualityColor& GetQualityColor(int32_t quality) {
    return QUALITY_COLOR[quality >= 1 && quality <= std::ssize(QUALITY_COLOR) ? quality - 1 : 0];
}

}  // namespace rules
