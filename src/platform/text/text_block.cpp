#include "platform/text/text_block.h"

#include "platform/text/font.h"

namespace platform {
namespace {

// How far a Han character's square reaches above the baseline, in type sizes.
constexpr double kHanAscent = 0.86;
// A brush face is light even in its bold cut, and would drown in its stroke; in type sizes.
constexpr double kBoldSpread = 0.012;

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// Lays `ink` into `target` with its top-left corner at (left, top).
void Stamp(InkMask& target, const InkMask& ink, int left, int top) {
    const int fromX = std::max(0, -left);
    const int toX = std::min(ink.m_width, target.m_width - left);
    for (int y = std::max(0, -top); y < std::min(ink.m_height, target.m_height - top); ++y) {
        const uint8_t* source = ink.Row(y);
        uint8_t* row = target.Row(top + y);
        for (int x = fromX; x < toX; ++x) row[left + x] = std::max(row[left + x], source[x]);
    }
}

// A pixel within reach of an inked one, and by how much it is inked more (or less) than that.
struct Neighbour {
    int dx;
    int dy;
    int gain;
};

std::vector<Neighbour> NeighboursWithin(double radius) {
    std::vector<Neighbour> neighbours;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int gain = Round(255 * (radius - std::hypot(dx, dy)));
            if (gain > -255) neighbours.push_back({dx, dy, gain});
        }
    }
    return neighbours;
}

// A pixel's cover says how far the edge reaches into it, so moving the edge by fractions of a pixel keeps it sharp.
InkMask Thicken(const InkMask& ink, double radius) {
    InkMask thick(ink.m_width, ink.m_height);
    if (radius <= 0) return thick;
    const std::vector<Neighbour> neighbours = NeighboursWithin(radius);
    for (int y = 0; y < ink.m_height; ++y) {
        for (int x = 0; x < ink.m_width; ++x) {
            const int cover = ink.Row(y)[x];
            if (cover == 0) continue;
            for (const auto& [dx, dy, gain] : neighbours) {
                if (x + dx < 0 || x + dx >= ink.m_width || y + dy < 0 || y + dy >= ink.m_height) continue;
                uint8_t& target = thick.Row(y + dy)[x + dx];
                target = std::clamp<int>(cover + gain, target, 255);
            }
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
    {
        // Text is painted on the painting threads too, and each glyph is stamped before another thread can draw one.
        const auto lock = block.m_font->Lock();
        for (const TextLine& line : block.m_lines) {
            double pen = block.Margin() + (width - line.m_width) * LeadingShare(block.m_align);
            for (const char32_t character : line.m_text) {
                const Glyph& glyph = block.m_font->Draw(character, pixelSize);
                Stamp(ink, glyph.m_mask, Round(pen * scale) + glyph.m_left, Round(baseline * scale) + glyph.m_top);
                pen += block.m_font->Advance(character) * style.m_size;
            }
            baseline += style.LineHeight();
        }
    }
    if (style.m_bold) return Thicken(ink, kBoldSpread * pixelSize);
    // Hairlines that cover half a pixel would look fainter than they are.
    for (uint8_t& cover : ink.m_ink) cover += cover * (255 - cover) / 510;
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
