#include "platform/text/text_block.h"

#include "platform/text/font.h"

namespace platform {
namespace {

// How far a Han character's square reaches above the baseline, in type sizes.
constexpr double kHanAscent = 0.86;

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// Lays `ink`, at `strength` of 255, into `target` with its top-left corner at (left, top).
void Stamp(InkMask& target, const InkMask& ink, int left, int top, int strength = 255) {
    const int fromX = std::max(0, -left);
    const int toX = std::min(ink.m_width, target.m_width - left);
    for (int y = std::max(0, -top); y < std::min(ink.m_height, target.m_height - top); ++y) {
        const uint8_t* source = ink.Row(y);
        uint8_t* row = target.Row(top + y);
        for (int x = fromX; x < toX; ++x) {
            row[left + x] = std::max(row[left + x], static_cast<uint8_t>(source[x] * strength / 255));
        }
    }
}

InkMask Disc(double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    InkMask disc(2 * reach + 1, 2 * reach + 1);
    for (int y = 0; y < disc.m_height; ++y) {
        for (int x = 0; x < disc.m_width; ++x) {
            disc.Row(y)[x] = Round(255 * std::clamp(radius + 1 - std::hypot(x - reach, y - reach), 0.0, 1.0));
        }
    }
    return disc;
}

InkMask Thicken(const InkMask& ink, double radius) {
    InkMask thick(ink.m_width, ink.m_height);
    if (radius <= 0) return thick;
    const InkMask pen = Disc(radius);
    for (int y = 0; y < ink.m_height; ++y) {
        const uint8_t* row = ink.Row(y);
        for (int x = 0; x < ink.m_width; ++x) {
            if (row[x] != 0) Stamp(thick, pen, x - pen.m_width / 2, y - pen.m_height / 2, row[x]);
        }
    }
    return thick;
}

InkMask Write(const TextBlock& block, double scale) {
    const TextStyle& style = block.m_style;
    const Size size = block.PaintedSize();
    const double width = block.LinesSize().width;
    const int pixelSize = std::max(1, Round(style.m_size * scale));
    InkMask ink(PixelsFor(size.width, scale), PixelsFor(size.height, scale));
    double baseline = block.Margin() + (style.LineHeight() - style.m_size) / 2 + kHanAscent * style.m_size;
    for (const TextLine& line : block.m_lines) {
        double pen = block.Margin() + (width - line.m_width) * LeadingShare(block.m_align);
        for (const char32_t character : line.m_text) {
            const Glyph& glyph = block.m_font->Draw(character, pixelSize);
            Stamp(ink, glyph.m_mask, Round(pen * scale) + glyph.m_left, Round(baseline * scale) + glyph.m_top);
            pen += block.m_font->Advance(character) * style.m_size;
        }
        baseline += style.LineHeight();
    }
    return ink;
}

// `depth` is measured from the top of the first line.
Color FillAt(const TextStyle& style, double depth) {
    if (!style.m_fillBottom) return style.m_fill;
    const double inLine = std::fmod(std::max(depth, 0.0), style.LineHeight()) / style.LineHeight();
    return Mix(style.m_fill, *style.m_fillBottom, std::clamp((inLine - 0.2) / 0.6, 0.0, 1.0));
}

}  // namespace

Size TextBlock::LinesSize() const {
    Size size{0, static_cast<double>(m_lines.size()) * m_style.LineHeight()};
    for (const TextLine& line : m_lines) size.width = std::max(size.width, line.m_width);
    return size;
}

Size TextBlock::PaintedSize() const {
    const Size lines = LinesSize();
    return {std::ceil(lines.width) + 2 * Margin(), std::ceil(lines.height) + 2 * Margin()};
}

Image TextBlock::Paint(double scale) const {
    const InkMask ink = Write(*this, scale);
    const InkMask outline = Thicken(ink, m_style.m_strokeWidth * scale);
    Image image(ink.m_width, ink.m_height);
    for (int y = 0; y < ink.m_height; ++y) {
        const Color fill = FillAt(m_style, y / scale - Margin());
        const uint8_t* inkRow = ink.Row(y);
        const uint8_t* outlineRow = outline.Row(y);
        for (int x = 0; x < ink.m_width; ++x) {
            const uint8_t cover = std::max(inkRow[x], outlineRow[x]);
            if (cover == 0) continue;
            const Color color = Mix(m_style.m_stroke, fill, static_cast<double>(inkRow[x]) / cover);
            image.Row(y)[x] = Premultiply(WithAlpha(color, cover * color.a / 255));
        }
    }
    return image;
}

}  // namespace platform
