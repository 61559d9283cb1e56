// The two innermost loops of drawing.
#pragma once

#include "platform/graphics/image.h"

namespace platform {

// `target` may be `source`.
void TintRow(Pixel* target, const Pixel* source, int count, Color tint);
void BlendRow(Pixel* target, const Pixel* source, int count, Blend blend);

}  // namespace platform
