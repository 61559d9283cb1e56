/*
 * Paints one placement, row by row, by walking backwards from target pixels to source pixels. Blit
 * inverts the transform, cuts the landing area down to the clip and the band, and finds for each
 * row the span that falls inside the source box. The span is then copied straight to the target if
 * the source is opaque and untinted, or else fetched, tinted if need be, and blended. Rows are
 * worked out from their place in the whole image, so a band's position in memory does not affect
 * the result.
 */
#include "platform/graphics/blit.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/pixel_rows.h"

namespace platform {
namespace {

constexpr double kFixedOne = 65536;

struct Span {
    int begin = 0;
    int end = 0;
};

// The part of `span` in which `start + slope * x` lies from `low` up to `high`.
Span Narrow(Span span, double start, double slope, int low, int high) {
    // With almost no slope the value is the same all along the row, so the span is kept whole or
    // dropped, and the division below is avoided.
    if (std::abs(slope) < 1e-9) return start >= low && start < high ? span : Span{};
    const double first = (low - start) / slope;
    const double second = (high - start) / slope;
    // Adding 0.499 makes RoundToPixel round up, apart from noise below a thousandth. A start of
    // 0.5 and a slope of 0.5 between 2 and 4 give 3 and 7, so x runs from 3 to 6; at 7 the value
    // is 4, which is already outside.
    return {std::max(span.begin, RoundToPixel(std::min(first, second) + 0.499)),
            std::min(span.end, RoundToPixel(std::max(first, second) + 0.499))};
}

// Two channels at a time; `weight` is from 0 to 256.
Pixel Between(Pixel from, Pixel to, uint32_t weight) {
    constexpr uint32_t kMask = 0x00FF00FF;
    // Each channel has 16 bits to itself, and 255 * 256 still fits, so none carries into its
    // neighbour. The other pair is not shifted back, because its results already lie in the upper
    // bytes where they belong.
    const uint32_t redBlue = ((from & kMask) * (256 - weight) + (to & kMask) * weight) >> 8;
    const uint32_t alphaGreen = (from >> 8 & kMask) * (256 - weight) + (to >> 8 & kMask) * weight;
    return (redBlue & kMask) | (alphaGreen & ~kMask);
}

// Bilinear samples along a line, held within the box so that the neighbours on a sheet never bleed in.
void Sample(const Image& image, const PixelBox& box, Point start, Point step, Pixel* out, int count) {
    auto fixed = [](double value) { return std::llround(value * kFixedOne); };
    const long long lowU = fixed(box.left), highU = fixed(box.right - 1);
    const long long lowV = fixed(box.top), highV = fixed(box.bottom - 1);
    const long long stepU = fixed(step.x), stepV = fixed(step.y);
    const Pixel* pixels = image.Row(0);
    const int width = image.Width();
    // Half a pixel is taken off because pixel centres lie at halves. A start of 10.75 becomes
    // 10.25: pixel 10 with a weight of 64 out of 256 towards pixel 11.
    long long u = fixed(start.x - 0.5), v = fixed(start.y - 0.5);
    for (int i = 0; i < count; ++i, u += stepU, v += stepV) {
        const long long x = u < lowU ? lowU : u > highU ? highU : u;
        const long long y = v < lowV ? lowV : v > highV ? highV : v;
        const Pixel* above = pixels + (y >> 16) * width + (x >> 16);
        // On the last row or column of the box the pixel serves as its own neighbour, so nothing
        // beyond the box is read.
        const Pixel* below = y < highV ? above + width : above;
        const int next = x < highU ? 1 : 0;
        if (above[0] == above[next] && below[0] == below[next] && above[0] == below[0]) {
            out[i] = above[0];
            continue;
        }
        const uint32_t across = x >> 8 & 0xFF;
        out[i] = Between(Between(above[0], above[next], across), Between(below[0], below[next], across), y >> 8 & 0xFF);
    }
}

bool IsPixelForPixel(const Transform& t);

// What blending an opaque source would come to, without reading what lies below.
void CopyRow(const Image& source, const PixelBox& box, Point start, const Transform& back, bool pixelForPixel,
             Pixel* out, int count) {
    if (!pixelForPixel) return Sample(source, box, start, {back.a, back.b}, out, count);
    // The start is a pixel centre, such as 3.5, and the cast cuts it to pixel 3. When mirrored,
    // this is the rightmost pixel of the run, which is why the copy below ends at it.
    const Pixel* first = source.Row(static_cast<int>(start.y)) + static_cast<int>(start.x);
    if (back.a > 0) {
        std::copy_n(first, count, out);
    } else {
        std::reverse_copy(first + 1 - count, first + 1, out);
    }
}

bool IsPixelForPixel(const Transform& t) {
    // Mirroring is allowed, but the shift must be whole, or target centres would fall between
    // source pixels and need sampling.
    return std::abs(t.a) == 1 && std::abs(t.d) == 1 && t.b == 0 && t.c == 0 && t.tx == std::floor(t.tx) &&
           t.ty == std::floor(t.ty);
}

}  // namespace

int RoundToPixel(double coordinate) {
    // The clamp comes before the cast, as converting a double beyond the range of int is
    // undefined. Halves go up, and so do values just short of them: 2.5 and 2.49995 both give 3,
    // and -0.5 gives 0.
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::floor(std::clamp(coordinate, -1e8, 1e8) + 0.5001));
}

PixelBox RoundToPixels(const Rect& rect) {
    return {RoundToPixel(rect.x), RoundToPixel(rect.y), RoundToPixel(rect.Right()), RoundToPixel(rect.Top())};
}

void Blit(Image& target, const Image* source, const Placement& placement) {
    Blit(Band::Of(target), source, placement);
}

void Blit(const Band& target, const Image* source, const Placement& placement) {
    const PixelBox& box = placement.source;
    const auto back = placement.transform.Inverse();
    // A flattened transform has no way back to the source, and nothing is drawn.
    if (!back || box.IsEmpty()) return;
    const Rect landing =
        placement.transform.Apply(Rect{1.0 * box.left, 1.0 * box.top, 1.0 * box.Width(), 1.0 * box.Height()});
    const PixelBox area = RoundToPixels(landing).Within(placement.clip).Within(target.box);
    if (area.IsEmpty()) return;

    const bool pixelForPixel = IsPixelForPixel(placement.transform);
    const bool upright = placement.transform.b == 0 && placement.transform.c == 0;
    const bool copies = source && placement.opaque && placement.blend == Blend::Normal && placement.color == kWhite;
    // Without a source this row of plain colour is blended as it stands. With one, it is scratch
    // space, long enough for any span because Narrow only shrinks them.
    std::vector<Pixel> buffer(area.Width(), Premultiply(placement.color));
    for (int y = area.top; y < area.bottom; ++y) {
        Span span{area.left, area.right};
        if (!upright) {
            // Taken at column 0, so that x in Narrow is the target column itself. A step of one
            // column moves the source point by back->a across and back->b down, and both must stay
            // inside the box.
            const Point origin = back->Apply(Point{0.5, y + 0.5});
            span = Narrow(Narrow(span, origin.x, back->a, box.left, box.right), origin.y, back->b, box.top, box.bottom);
        }
        const int count = span.end - span.begin;
        if (count <= 0) continue;

        const Pixel* row = buffer.data();
        if (source) {
            const Point start = back->Apply(Point{span.begin + 0.5, y + 0.5});
            if (copies) {
                CopyRow(*source, box, start, *back, pixelForPixel, target.Row(y) + span.begin, count);
                continue;
            }
            if (pixelForPixel) {
                const Pixel* first = source->Row(static_cast<int>(start.y)) + static_cast<int>(start.x);
                if (back->a > 0) {
                    // Points into the source without copying; tinting below writes to the buffer,
                    // so the source stays unchanged.
                    row = first;
                } else {
                    std::reverse_copy(first + 1 - count, first + 1, buffer.data());
                }
            } else {
                Sample(*source, box, start, {back->a, back->b}, buffer.data(), count);
            }
            if (placement.color != kWhite) {
                TintRow(buffer.data(), row, count, placement.color);
                row = buffer.data();
            }
        }
        BlendRow(target.Row(y) + span.begin, row, count, placement.blend);
    }
}

}  // namespace platform
