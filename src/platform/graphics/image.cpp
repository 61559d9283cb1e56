/*
 * Stores an image as one block of premultiplied pixels without gaps between rows, and converts at
 * its borders: colours given as straight alpha are premultiplied on the way in and divided back on
 * the way out. Drawing, cropping and resizing all go through Blit, with a placement that says what
 * to take, where it lands and where to clip.
 */
#include "platform/graphics/image.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/blit.h"

namespace platform {

Pixel Premultiply(Color color) {
    // Rounds to the nearest: 200 at alpha 128 is stored as 100, which Unpremultiply turns into
    // 199, so a round trip may lose a step.
    auto times = [&](uint32_t channel) { return (channel * color.a + 127) / 255; };
    return static_cast<Pixel>(color.a) << 24 | times(color.r) << 16 | times(color.g) << 8 | times(color.b);
}

Color Unpremultiply(Pixel pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return kClear;
    auto channel = [&](int shift) {
        // A channel larger than its alpha would come out above 255 and wrap in the cast.
        return static_cast<uint8_t>(std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

PixelBox PixelBox::Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Image::Image(int width, int height, Color fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, Premultiply(fill)) {}

Image Image::FromStraightAlpha(int width, int height, const void* pixels, int pitch) {
    Image image(width, height);
    // Also keeps a negative width from reaching memcpy, where it would become a huge size.
    if (image.m_pixels.empty()) return image;
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.Row(y), static_cast<const char*>(pixels) + static_cast<ptrdiff_t>(y) * pitch,
                    width * sizeof(Pixel));
    }
    for (Pixel& pixel : image.m_pixels) {
        auto channel = [&](int shift) { return static_cast<uint8_t>(pixel >> shift); };
        // Clear and opaque pixels take short cuts to what Premultiply would give.
        if (channel(24) == 0) {
            pixel = 0;
        } else if (channel(24) != 255) {
            pixel = Premultiply({channel(16), channel(8), channel(0), channel(24)});
        }
    }
    return image;
}

Color Image::ColorAt(int x, int y) const {
    return x < 0 || y < 0 || x >= m_width || y >= m_height ? kClear : Unpremultiply(Row(y)[x]);
}

void Image::Fill(Color color) {
    std::fill(m_pixels.begin(), m_pixels.end(), Premultiply(color));
}

void Image::Draw(const Image& source, int x, int y, Color tint) {
    Blit(*this, &source, {source.Box(), Transform::Translation(x, y), Box(), tint});
}

PixelBox Image::InkBox() const {
    // Starts inside out, so that the first row with ink sets every side; with no ink it stays
    // empty.
    PixelBox ink{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y) {
        const Pixel* row = Row(y);
        int left = 0;
        while (left < m_width && row[left] == 0) ++left;
        if (left == m_width) continue;
        // Needs no lower bound, since the row is known to hold ink.
        int right = m_width;
        while (row[right - 1] == 0) --right;
        ink = {std::min(ink.left, left), std::min(ink.top, y), std::max(ink.right, right), y + 1};
    }
    return ink.IsEmpty() ? PixelBox{} : ink;
}

bool Image::IsOpaque() const {
    return !m_pixels.empty() && std::ranges::all_of(m_pixels, [](Pixel pixel) { return pixel >> 24 == 0xFF; });
}

Image Image::Cropped(const PixelBox& box) const {
    // The size is the box's own, so parts of it beyond this image stay clear.
    Image part(box.Width(), box.Height());
    part.Draw(*this, -box.left, -box.top);
    return part;
}

Image Image::Resized(int width, int height) const {
    if (m_pixels.empty()) return {width, height};
    // Sampling looks at four pixels only, so a large reduction goes by halves.
    const int stepWidth = std::max(width, m_width / 2);
    // From 1000 to 100 the steps are 500, 250, 125 and 100; an enlargement takes a single step.
    const int stepHeight = std::max(height, m_height / 2);
    Image step(stepWidth, stepHeight);
    const auto scaling = Transform::Scaling(1.0 * stepWidth / m_width, 1.0 * stepHeight / m_height);
    Blit(step, this, {Box(), scaling, step.Box()});
    return stepWidth == width && stepHeight == height ? step : step.Resized(width, height);
}

}  // namespace platform
