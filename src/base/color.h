// A colour. It lives here because the rules name colours (of qualities, of rewards) without knowing of a scene.
#pragma once

#include <cstdint>

namespace base {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace base
