// Lays pixels over pixels: the whole of the software renderer's drawing.
#pragma once

#include "platform/geometry.h"
#include "platform/graphics/image.h"

namespace platform {

// A box of a source image, and where and how it lands on a target.
struct Placement {
    PixelBox source;
    // From the source's pixels to the target's.
    Transform transform;
    PixelBox clip;
    Color color = kWhite;
    Blend blend = Blend::Normal;
    // The source has no clear or translucent pixel, so that an untinted one is copied rather than blended.
    bool opaque = false;
};

// Rows of an image's pixels, which may be held apart from the rest of it.
struct Band {
    // The first pixel of the top row.
    Pixel* first = nullptr;
    int width = 0;
    // Where the rows lie in the image.
    PixelBox box;

    // All of the image's rows.
    static Band Of(Image& image) { return {image.Row(0), image.Width(), image.Box()}; }

    Pixel* Row(int y) const { return first + static_cast<ptrdiff_t>(y - box.top) * width; }
};

// Without a source image, the box is filled with the colour.
void Blit(const Band& target, const Image* source, const Placement& placement);
void Blit(Image& target, const Image* source, const Placement& placement);

// The nearest pixel edge. Halves go the same way whatever the rounding noise, and wild values stay within an int.
int RoundToPixel(double coordinate);
PixelBox RoundToPixels(const Rect& rect);

}  // namespace platform
