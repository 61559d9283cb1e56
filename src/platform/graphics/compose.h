// Turns a canvas's notes into pixels.
#pragma once

#include "platform/graphics/blit.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/raster_cache.h"
#include "platform/graphics/viewport.h"

namespace platform {

// A command in the output's pixels, ready for the processor or the graphics card.
struct Quad {
    // Null for a plain fill.
    RasterPtr raster;
    Placement placement;
};

// One frame for the screen. What lies outside the viewport is left out, and so never painted.
std::vector<Quad> ArrangeFrame(const DrawList& commands, const Viewport& viewport, RasterCache& rasters,
                               LatePictures late = LatePictures::Wait);
// Paints the frame on black.
void PaintFrame(Image& target, std::vector<Quad> quads);
// The same within the boxes alone, leaving the rest of the target as it is.
void PaintFrame(Image& target, const std::vector<Quad>& quads, const std::vector<PixelBox>& within);

// What the commands draw within `area`, on a clear ground.
Image Flatten(const DrawList& commands, const Rect& area, double scale);
// Starts the pictures that flattening will draw on the painting threads, side by side, as in a frame.
void PaintAheadWithin(const DrawList& commands, const Rect& area, double scale);
// The box of whole units around everything that the commands draw.
Rect Extent(const DrawList& commands);

}  // namespace platform
