// Changes to an image's pixels, for the looks that blending alone cannot give.
#pragma once

#include "platform/graphics/image.h"

namespace platform {

void TurnGrey(Image& image);
// Keeps the image where the stencil's alpha is above `threshold` (0 to 1) or, inverted, where it is not. The two have
// the same size.
void CutByStencil(Image& image, const Image& stencil, double threshold, bool inverted);
// Repaints the image's shape in `color`, fading from `inner` to `outer` pixels inside its edge; not at all when
// `outer` is 0.
void TurnToGlow(Image& image, Color color, double inner, double outer);

}  // namespace platform
