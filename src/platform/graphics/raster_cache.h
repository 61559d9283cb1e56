// Keeps the pixels of textures, painted at the scales at which they are shown, within a budget of memory.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics/texture.h"

namespace platform {

class PaintJob;
class PaintQueue;

// A texture at one scale, without its clear margins.
struct Raster {
    Image image;
    // Where the image lies in the untrimmed picture.
    int left = 0;
    int top = 0;
    double scale = 1;
    // No pixel is clear or translucent.
    bool opaque = false;
    uint64_t lastUse = 0;
    // Stands in for the pixels while they are being painted ahead.
    std::shared_ptr<PaintJob> job;
    // The graphics card's copy, when there is one.
    std::shared_ptr<void> upload;
};

using RasterPtr = std::shared_ptr<Raster>;

enum class Sharpness {
    // Painted at exactly the scale asked for.
    Exact,
    // Exact once the same scale is asked for in two frames running; until then whatever is at hand, so that a zoom
    // does not paint the texture anew in every frame.
    Settling,
    Loose,
};

class RasterCache {
public:
    RasterCache();
    ~RasterCache();

    RasterPtr Get(const TexturePtr& texture, double scale, Sharpness sharpness);
    // Starts on a texture that has no pixels yet and will be asked for: in this very frame when `urgent`, within a few
    // frames when `soon`, which puts it before what is asked for later, even when it was asked for long ago. `awaited`
    // when the frame will wait for it, which PaintAwaited then does.
    void PaintAhead(const TexturePtr& texture, double scale, bool urgent, bool soon = false, bool awaited = false);
    // Paints what was painted ahead as awaited and no painting thread has started, on the calling thread and a few
    // others, side by side: a screen's backdrop is painted in tiles at once rather than one after another.
    void PaintAwaited();
    // True when the texture has pixels at some scale, so that showing it need not wait for a painting.
    bool IsPainted(const TexturePtr& texture) const;
    // True when Get would not have to wait for a painting.
    bool IsReady(const TexturePtr& texture, double scale, Sharpness sharpness) const;
    // Something was shown in this frame in place of what is still being painted: the frame is to be drawn again.
    void MarkUnsettled() { m_settled = false; }

    // Brackets the drawing of one frame at `outputScale` pixels a unit.
    void BeginFrame(double outputScale);
    void EndFrame();
    // Pixels a unit, in the last frame.
    double OutputScale() const { return m_outputScale; }
    // False when drawing the same frame again would make it sharper.
    bool IsSettled() const { return m_settled; }
    // How many times a texture has been painted.
    int PaintCount() const { return m_paintCount; }

private:
    struct Wish {
        double scale;
        uint64_t frame;
    };
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::vector<RasterPtr> rasters;
        std::vector<Wish> wishes;
    };

    Entry& EntryOf(const TexturePtr& texture);
    RasterPtr Choose(Entry& entry, const Texture& texture, double scale, Sharpness sharpness);
    bool WasWishedLastFrame(Entry& entry, double scale) const;
    bool IsWishedLastFrame(const Entry& entry, double scale) const;
    RasterPtr AddRaster(Entry& entry, const Texture& texture, double scale);
    // Adds what it lets go of to `evicted`.
    void EvictDownTo(size_t budget, std::vector<RasterPtr>& evicted);
    void Dispose(std::vector<RasterPtr> rasters);

    std::unordered_map<const Texture*, Entry> m_entries;
    std::unique_ptr<PaintQueue> m_queue;
    std::vector<std::shared_ptr<PaintJob>> m_awaited;
    double m_outputScale = 1;
    uint64_t m_frame = 0;
    int m_paintCount = 0;
    bool m_settled = true;
};

}  // namespace platform
