// Pixels in memory: rows from the top, each pixel 0xAARRGGBB with the colour premultiplied by the alpha.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/color.h"

namespace platform {

using Pixel = uint32_t;

Pixel Premultiply(Color color);
Color Unpremultiply(Pixel pixel);

// Whole pixels, from the top-left corner; `right` and `bottom` lie just outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    PixelBox Within(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = kClear);
    // Copies 0xAARRGGBB pixels that are not premultiplied, with `pitch` bytes from row to row.
    static Image FromStraightAlpha(int width, int height, const void* pixels, int pitch);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelBox Box() const { return {0, 0, m_width, m_height}; }
    Pixel* Row(int y) { return m_pixels.data() + static_cast<ptrdiff_t>(y) * m_width; }
    const Pixel* Row(int y) const { return m_pixels.data() + static_cast<ptrdiff_t>(y) * m_width; }
    std::vector<Pixel>& Pixels() { return m_pixels; }
    const std::vector<Pixel>& Pixels() const { return m_pixels; }
    // Clear outside the image.
    Color ColorAt(int x, int y) const;

    void Fill(Color color);
    // Lays `source`, multiplied by `tint`, over this image with its top-left corner at (x, y).
    void Draw(const Image& source, int x, int y, Color tint = kWhite);
    // The smallest box that holds everything that is not clear.
    PixelBox InkBox() const;
    // True when no pixel is clear or translucent; false for an empty image.
    bool IsOpaque() const;
    Image Cropped(const PixelBox& box) const;
    Image Resized(int width, int height) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace platform
