// Lines of text in one style, ready to be painted at any scale.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/text/line_breaker.h"
#include "platform/text/text_style.h"

namespace platform {

class Font;

struct TextBlock {
    Size LinesSize() const;
    // Room around the lines for the stroke and for glyphs that overhang.
    double Margin() const { return std::ceil(m_style.m_strokeWidth + m_style.m_size / 10); }
    Size PaintedSize() const;
    Image Paint(double scale) const;

    std::shared_ptr<Font> m_font;
    TextStyle m_style;
    Align m_align = Align::Center;
    std::vector<TextLine> m_lines;
};

// The share of the spare width that lies to the left of a line.
constexpr double LeadingShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

}  // namespace platform
