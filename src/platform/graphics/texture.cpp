/*
 * Gives a painting function a size and a lifetime as a shared, unchanging texture, and describes
 * rectangles within one. The factories all end in one constructor, which stores its arguments and
 * paints nothing; the painter runs when Paint is called. Constructor and destructor keep the live
 * count between them.
 */
#include "platform/graphics/texture.h"

#include <algorithm>
#include <atomic>

#include "platform/graphics/blit.h"

namespace platform {
namespace {

// A texture that a painting holds may be let go on a painting thread.
std::atomic<int> s_liveCount = 0;

}  // namespace

TexturePtr Texture::Make(Size size, Painter painter, Thread thread) {
    return std::make_shared<Texture>(size, std::move(painter), thread);
}

TexturePtr Texture::Make(Size size, Painter painter, Preparer preparer) {
    return std::make_shared<Texture>(size, std::move(painter), Thread::Game, std::move(preparer));
}

TexturePtr Texture::Make(Size size, Painter painter, std::vector<Tile> tiles) {
    return std::make_shared<Texture>(size, std::move(painter), Thread::Any, Preparer{}, std::move(tiles));
}

Texture::Texture(Size size, Painter painter, Thread thread, Preparer preparer, std::vector<Tile> tiles)
    : m_size(size),
      m_painter(std::move(painter)),
      m_thread(thread),
      m_preparer(std::move(preparer)),
      m_tiles(std::move(tiles)) {
    ++s_liveCount;
}

Texture::~Texture() {
    --s_liveCount;
}

int Texture::LiveCount() {
    return s_liveCount;
}

// Even zero units take one pixel, so an image sized by this never has an empty side.
int PixelsFor(double units, double scale) {
    return std::max(1, RoundToPixel(units * scale));
}

Picture::Picture(TexturePtr whole) : texture(std::move(whole)) {
    if (texture) rect = {0, 0, texture->GetSize().width, texture->GetSize().height};
}

// Offsets add up, so a cut of a cut still refers to the whole texture: a part at x 5 of a picture
// at x 10 lies at x 15. Nothing clips the part to this picture.
Picture Picture::Cut(const Rect& part) const {
    return {texture, {rect.x + part.x, rect.y + part.y, part.width, part.height}};
}

}  // namespace platform
