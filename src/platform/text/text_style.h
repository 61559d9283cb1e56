// How text looks, apart from where it stands.
#pragma once

#include <optional>

#include "base/color.h"

namespace platform {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    double m_size = 22;
    bool m_bold = false;
    base::Color m_fill;
    // With it, each line shades from the fill at its top to this at its foot.
    std::optional<base::Color> m_fillBottom;
    base::Color m_stroke{0, 0, 0};
    double m_strokeWidth = 0;

    double LineHeight() const { return m_size * 1.25; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace platform
