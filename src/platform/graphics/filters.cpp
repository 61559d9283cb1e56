/*
 * Rewrites premultiplied pixels in place, as grey, as a cut-out or as a one-colour glow. Each
 * filter scales colour and alpha together or keeps the alpha, so the result stays premultiplied.
 * The glow first measures every pixel's depth inside the shape, since it then overwrites the alpha
 * that the depths come from.
 */
#include "platform/graphics/filters.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/pixel_rows.h"

namespace platform {
namespace {

// For each pixel, about how far it is to the nearest one outside the shape: one sweep down and one back up.
std::vector<float> DepthsInside(const Image& image) {
    const int width = image.Width();
    const int height = image.Height();
    std::vector<float> depths(image.Pixels().size());
    auto depthAt = [&](int x, int y) {
        // Beyond the image counts as outside, so a shape that touches the border has depth 1
        // there.
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : depths[y * width + x];
    };
    // With `side` -1 it reads the neighbours left and above, with 1 those right and below: the
    // ones that the sweep has already passed.
    auto viaNeighbours = [&](int x, int y, int side) {
        return std::min({depthAt(x + side, y) + 1, depthAt(x, y + side) + 1, depthAt(x - 1, y + side) + 1.41F,
                         depthAt(x + 1, y + side) + 1.41F});
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            depths[y * width + x] = image.Row(y)[x] >> 24 < 128 ? 0 : viaNeighbours(x, y, -1);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) depths[y * width + x] = std::min(depthAt(x, y), viaNeighbours(x, y, 1));
    }
    return depths;
}

}  // namespace

void TurnGrey(Image& image) {
    for (Pixel& pixel : image.Pixels()) {
        // The weights add up to 256, so the shift keeps white at 255, and grey never exceeds the
        // alpha if no channel did.
        const uint32_t grey = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}

void CutByStencil(Image& image, const Image& stencil, double threshold, bool inverted) {
    auto shows = [&](int x, int y) {
        const Pixel pixel = stencil.Row(std::clamp(y, 0, stencil.Height() - 1))[std::clamp(x, 0, stencil.Width() - 1)];
        return ((pixel >> 24) > threshold * 255 + 1e-6) != inverted ? 1 : 0;
    };
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The neighbours have a say, which takes the steps out of a curved cut.
            const int votes = 4 * shows(x, y) + shows(x - 1, y) + shows(x + 1, y) + shows(x, y - 1) + shows(x, y + 1);
            Pixel* pixel = image.Row(y) + x;
            // Eight votes leave the pixel alone, as 8 * 32 would wrap to 0 in a byte; four, its
            // own vote only, give alpha 128.
            if (votes < 8) TintRow(pixel, pixel, 1, WithAlpha(kWhite, static_cast<uint8_t>(votes * 32)));
        }
    }
}

void TurnToGlow(Image& image, Color color, double inner, double outer) {
    const std::vector<float> depths = outer > 0 ? DepthsInside(image) : std::vector<float>();
    for (size_t i = 0; i < image.Pixels().size(); ++i) {
        // From 2 to 6, a depth of 4 gives (6 - 4) / 4 = 0.5. The floor of 1e-6 avoids dividing by
        // zero when both are equal.
        const double strength =
            outer > 0 ? std::clamp((outer - depths[i]) / std::max(outer - inner, 1e-6), 0.0, 1.0) : 1;
        Pixel& pixel = image.Pixels()[i];
        pixel = Premultiply(WithAlpha(color, static_cast<uint8_t>(color.a * strength * (pixel >> 24) / 255)));
    }
}

}  // namespace platform
