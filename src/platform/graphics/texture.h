// Something to draw that has a size in design units and can paint itself sharply at any scale.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/graphics/image.h"

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

// A texture never changes: to show something else, make another. Making one costs nothing, since it is painted only
// when it reaches the screen, and the pixels are cached.
class Texture {
public:
    // Returns the picture at `scale` pixels a unit, laid from the top-left corner. It may be called at any later time,
    // so it captures values and never a node.
    using Painter = std::function<Image(double scale)>;

    // Where the painter may run: one that shares nothing with the game can work ahead on another thread.
    enum class Thread { Game, Any };
    // Starts, on the game thread, the pictures that a painter at `scale` draws from, so that they are painted ahead
    // while the painter waits for its turn.
    using Preparer = std::function<void(double scale)>;

    // A part of a texture that is painted on its own, so that of a wide picture only what is in view is painted.
    struct Tile {
        // The part of the whole that the tile shows, in units.
        Rect area;
        TexturePtr texture;
    };

    static TexturePtr Make(Size size, Painter painter, Thread thread = Thread::Game);
    // One that is drawn as its tiles, which cover it; `painter` paints the whole, for what needs all of it at once.
    static TexturePtr Make(Size size, Painter painter, std::vector<Tile> tiles);
    // One that is painted on the game thread from other pictures.
    static TexturePtr Make(Size size, Painter painter, Preparer preparer);
    static int LiveCount();

    Texture(Size size, Painter painter, Thread thread, Preparer preparer = {}, std::vector<Tile> tiles = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size GetSize() const { return m_size; }
    Image Paint(double scale) const { return m_painter(scale); }
    const Painter& GetPainter() const { return m_painter; }
    bool PaintsOnAnyThread() const { return m_thread == Thread::Any; }
    bool IsPaintedFromOthers() const { return m_preparer != nullptr; }
    void Prepare(double scale) const { m_preparer(scale); }
    // Empty for a texture that is painted whole.
    const std::vector<Tile>& Tiles() const { return m_tiles; }

private:
    Size m_size;
    Painter m_painter;
    Thread m_thread;
    Preparer m_preparer;
    std::vector<Tile> m_tiles;
};

// How many pixels `units` take at `scale`; at least one.
int PixelsFor(double units, double scale);

// A rectangle of a texture, measured from its top-left corner: what a sprite shows. False when absent.
struct Picture {
    TexturePtr texture;
    Rect rect;

    Picture() = default;
    Picture(TexturePtr whole);  // NOLINT(google-explicit-constructor)
    Picture(TexturePtr source, const Rect& part) : texture(std::move(source)), rect(part) {}

    explicit operator bool() const { return texture != nullptr; }
    Size GetSize() const { return {rect.width, rect.height}; }
    // A rectangle measured from this picture's own top-left corner.
    Picture Cut(const Rect& part) const;
    bool operator==(const Picture&) const = default;
};

}  // namespace platform
