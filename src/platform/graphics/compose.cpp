#include "platform/graphics/compose.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine.h"
#include "platform/graphics/side_by_side.h"

namespace platform {
namespace {

using Use = DrawCommand::Use;

Rect OwnBox(const DrawCommand& command) {
    return {0, 0, command.picture.rect.width, command.picture.rect.height};
}

// The larger of the two scales, unless the picture is being stretched into a strip.
double RasterScale(const Transform& transform, double outputScale) {
    const double across = std::hypot(transform.a, transform.b);
    const double down = std::hypot(transform.c, transform.d);
    return std::min(std::max(across, down), 2 * std::max(std::min(across, down), outputScale));
}

// Makes a transform that is within a pixel of copying the box a true copy, which is both sharp and fast.
Transform Snapped(const Transform& t, const PixelBox& box) {
    const double strayAcross = (std::abs(std::abs(t.a) - 1) + std::abs(t.b)) * box.Width();
    const double strayDown = (std::abs(std::abs(t.d) - 1) + std::abs(t.c)) * box.Height();
    if (std::abs(t.b) + std::abs(t.c) > 1e-6 || strayAcross > 1 || strayDown > 1) return t;
    return {std::copysign(1.0, t.a), 0, 0, std::copysign(1.0, t.d), 1.0 * RoundToPixel(t.tx), 1.0 * RoundToPixel(t.ty)};
}

// Moves a placement from the picture's units to the raster's pixels.
void AimAtRaster(Placement& placement, const DrawCommand& command, const Raster& raster) {
    const Rect& rect = command.picture.rect;
    PixelBox box = RoundToPixels(Transform::Scaling(raster.scale, raster.scale).Apply(rect));
    box.right = std::max(box.right, box.left + 1);
    box.bottom = std::max(box.bottom, box.top + 1);

    Transform transform =
        placement.transform * Transform::Scaling(rect.width / box.Width(), rect.height / box.Height());
    if (command.use == Use::Shown) transform = Snapped(transform, box);
    placement.transform = transform * Transform::Translation(raster.left - box.left, raster.top - box.top);
    placement.source =
        PixelBox{box.left - raster.left, box.top - raster.top, box.right - raster.left, box.bottom - raster.top}.Within(
            raster.image.Box());
}

// Absent when nothing of the command can be seen.
std::optional<Placement> Place(const DrawCommand& command, const Viewport& viewport) {
    Placement placement{
        {0, 0, 1, 1}, viewport.transform * command.transform, viewport.box, command.color, command.blend};
    if (command.clip) placement.clip = RoundToPixels(viewport.transform.Apply(*command.clip)).Within(viewport.box);
    if (RoundToPixels(placement.transform.Apply(OwnBox(command))).Within(placement.clip).IsEmpty()) return std::nullopt;
    return placement;
}

bool IsTiled(const DrawCommand& command) {
    return command.picture && !command.picture.texture->Tiles().empty();
}

// A tiled picture is drawn as the parts of its tiles that it shows, so that only the tiles in view are painted. The
// list is copied into `storage` only when it holds one.
const DrawList& Untiled(const DrawList& commands, DrawList& storage) {
    if (std::ranges::none_of(commands, IsTiled)) return commands;
    storage.reserve(commands.size() + 8);
    for (const DrawCommand& command : commands) {
        if (!IsTiled(command)) {
            storage.push_back(command);
            continue;
        }
        const Rect& rect = command.picture.rect;
        for (const Texture::Tile& tile : command.picture.texture->Tiles()) {
            const Rect part = Intersection(rect, tile.area);
            if (part.width <= 0 || part.height <= 0) continue;
            DrawCommand& piece = storage.emplace_back(command);
            piece.picture = {tile.texture, {part.x - tile.area.x, part.y - tile.area.y, part.width, part.height}};
            piece.transform = command.transform * Transform::Translation(part.x - rect.x, part.y - rect.y);
            piece.standIn = std::nullopt;
        }
    }
    return storage;
}

// A particle moves too fast to be worth painting again for a slight change of scale.
Sharpness SharpnessOf(const DrawCommand& command, Sharpness frame) {
    return command.use == Use::Particle ? Sharpness::Loose : frame;
}

// How a frame waits for its pictures: as `late` allows, at the sharpness that it asks for.
struct Waiting {
    LatePictures late;
    Sharpness sharpness;
};

// `upcoming` takes in what is not shown yet, which a picture that is painted once has no use for. With `waiting`,
// what the frame will wait for is painted side by side before it is drawn.
void PaintAhead(const DrawList& commands, const Viewport& viewport, RasterCache& rasters, bool upcoming,
                std::optional<Waiting> waiting = std::nullopt) {
    for (const DrawCommand& command : commands) {
        const bool shown = command.use == Use::Shown || command.use == Use::Particle;
        const bool wanted = shown || (upcoming && command.use == Use::Upcoming);
        const auto placement = command.picture && wanted ? Place(command, viewport) : std::nullopt;
        if (!placement) continue;
        const double scale = RasterScale(placement->transform, viewport.scale);
        const Sharpness sharpness = SharpnessOf(command, waiting ? waiting->sharpness : Sharpness::Exact);
        const bool awaited = shown && waiting && (waiting->late == LatePictures::Wait || !command.standIn) &&
                             !rasters.IsReady(command.picture.texture, scale, sharpness);
        rasters.PaintAhead(command.picture.texture, scale, shown, command.soon, awaited);
    }
    if (waiting) rasters.PaintAwaited();
}

// The command itself; the same with its stand-in where that is painted and its own picture is not; or nothing where
// the stand-in is nothing. A picture that only the game thread paints is never painted ahead, and so is waited for.
const DrawCommand* Shown(const DrawCommand& command, double scale, RasterCache& rasters, Sharpness sharpness,
                         LatePictures late, DrawCommand& storage) {
    if (late == LatePictures::Wait || !command.standIn || !command.picture.texture->PaintsOnAnyThread() ||
        rasters.IsReady(command.picture.texture, scale, sharpness))
        return &command;
    const Picture& standIn = *command.standIn;
    if (standIn && !rasters.IsReady(standIn.texture, scale, sharpness)) return &command;
    rasters.MarkUnsettled();
    if (!standIn) return nullptr;
    storage = command;
    storage.picture = standIn;
    return &storage;
}

std::vector<Quad> Arrange(const DrawList& commands, const Viewport& viewport, RasterCache& rasters, Sharpness sharpness,
                          LatePictures late = LatePictures::Wait) {
    std::vector<Quad> quads;
    quads.reserve(commands.size());
    DrawCommand storage;
    for (const DrawCommand& given : commands) {
        auto placement = given.use != Use::Upcoming ? Place(given, viewport) : std::nullopt;
        if (!placement) continue;
        RasterPtr raster;
        if (given.picture) {
            const double scale = RasterScale(placement->transform, viewport.scale);
            const Sharpness wanted = SharpnessOf(given, sharpness);
            const DrawCommand* command = Shown(given, scale, rasters, wanted, late, storage);
            if (!command) continue;
            raster = rasters.Get(command->picture.texture, scale, wanted);
            AimAtRaster(*placement, *command, *raster);
            placement->opaque = raster->opaque;
        }
        if (!placement->source.IsEmpty()) quads.push_back({std::move(raster), *placement});
    }
    return quads;
}

// True when the quad alone decides every pixel of the target, as a backdrop does.
bool HidesAll(const Quad& quad, const Image& target) {
    const Placement& placement = quad.placement;
    const Transform& t = placement.transform;
    if (!quad.raster || !placement.opaque || placement.blend != Blend::Normal || placement.color != kWhite ||
        t.b != 0 || t.c != 0) {
        return false;
    }
    const PixelBox& box = placement.source;
    const Rect landing = t.Apply(Rect{1.0 * box.left, 1.0 * box.top, 1.0 * box.Width(), 1.0 * box.Height()});
    const PixelBox covered = RoundToPixels(landing).Within(placement.clip);
    const PixelBox all = target.Box();
    return covered.left <= all.left && covered.top <= all.top && covered.right >= all.right &&
           covered.bottom >= all.bottom;
}

void FillWithin(const Band& target, const PixelBox& area, Pixel pixel) {
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(target.Row(y) + area.left, area.Width(), pixel);
}

// Lays the quads over the area, in order, unless `stop` says that the work is no longer wanted.
template <typename Stop>
void BlitWithin(const Band& target, const std::vector<Quad>& quads, const PixelBox& area, Stop stop) {
    for (const Quad& quad : quads) {
        if (stop()) return;
        Placement placement = quad.placement;
        placement.clip = placement.clip.Within(area);
        Blit(target, quad.raster ? &quad.raster->image : nullptr, placement);
    }
}

// Paints the quads within the area, over black.
void PaintWithin(Image& target, const std::vector<Quad>& quads, const PixelBox& area) {
    const Band all = Band::Of(target);
    FillWithin(all, area, Premultiply(kBlack));
    BlitWithin(all, quads, area, [] { return false; });
}

// What a frame's pictures are painted over.
enum class Under { Black, Clear, Unseen };

// Each row of a frame depends only on the quads, taken in order, so strips of rows are painted side by side and come
// out as one painting would. The strips are narrow, since the figures, and most of the work, crowd the middle of the
// screen. A strip is painted apart and then copied in, so that a thread that was put aside while painting it, and is
// overtaken, leaves the target alone.
class Strips final : public SideBySide::Parts {
public:
    static constexpr int kRows = 32;

    Strips(Image& target, std::vector<Quad> quads, Under under)
        : Parts((target.Height() + kRows - 1) / kRows),
          m_target(target),
          m_box(target.Box()),
          m_quads(std::move(quads)),
          m_under(under) {}

private:
    PixelBox Area(int strip) const {
        return PixelBox{0, strip * kRows, m_box.right, (strip + 1) * kRows}.Within(m_box);
    }

    void Do(int strip) override {
        const PixelBox area = Area(strip);
        t_rows.resize(static_cast<size_t>(area.Width()) * area.Height());
        const Band band{t_rows.data(), area.Width(), area};
        if (m_under != Under::Unseen) FillWithin(band, area, m_under == Under::Black ? Premultiply(kBlack) : 0);
        BlitWithin(band, m_quads, area, [&] { return IsKept(strip); });
    }

    void Keep(int strip) override {
        const PixelBox area = Area(strip);
        std::ranges::copy(t_rows, m_target.Row(area.top));
    }

    // The strip that this thread painted last.
    static thread_local std::vector<Pixel> t_rows;

    // Touched only while the strips are kept, which is before the run returns.
    Image& m_target;
    const PixelBox m_box;
    const std::vector<Quad> m_quads;
    const Under m_under;
};

thread_local std::vector<Pixel> Strips::t_rows;

void PaintQuads(Image& target, std::vector<Quad> quads, Under under) {
    // What the graphics card holds is let go of on this thread, so a thread that is still painting an overtaken strip
    // of such pictures is waited for.
    const bool uploaded =
        std::ranges::any_of(quads, [](const Quad& quad) { return quad.raster && quad.raster->upload; });
    const auto strips = std::make_shared<Strips>(target, std::move(quads), under);
    SideBySide::Shared().Run(strips);
    while (uploaded && strips.use_count() > 1) std::this_thread::yield();
}

}  // namespace

std::vector<Quad> ArrangeFrame(const DrawList& drawn, const Viewport& viewport, RasterCache& rasters,
                               LatePictures late) {
    DrawList storage;
    const DrawList& commands = Untiled(drawn, storage);
    rasters.BeginFrame(viewport.scale);
    PaintAhead(commands, viewport, rasters, true, Waiting{late, Sharpness::Settling});
    std::vector<Quad> quads = Arrange(commands, viewport, rasters, Sharpness::Settling, late);
    rasters.EndFrame();
    return quads;
}

void PaintFrame(Image& target, std::vector<Quad> quads) {
    const Under under = !quads.empty() && HidesAll(quads.front(), target) ? Under::Unseen : Under::Black;
    PaintQuads(target, std::move(quads), under);
}

void PaintFrame(Image& target, const std::vector<Quad>& quads, const std::vector<PixelBox>& within) {
    for (const PixelBox& box : within) {
        const PixelBox area = box.Within(target.Box());
        if (!area.IsEmpty()) PaintWithin(target, quads, area);
    }
}

Image Flatten(const DrawList& drawn, const Rect& area, double scale) {
    DrawList storage;
    const DrawList& commands = Untiled(drawn, storage);
    const Viewport viewport = Viewport::Onto(area, scale);
    Image image(viewport.box.Width(), viewport.box.Height());
    // The pictures are painted side by side, as in a frame; a copy of a screen that has not been shown holds many.
    RasterCache& rasters = Engine::Current().Rasters();
    PaintAhead(commands, viewport, rasters, false, Waiting{LatePictures::Wait, Sharpness::Exact});
    PaintQuads(image, Arrange(commands, viewport, rasters, Sharpness::Exact), Under::Clear);
    return image;
}

void PaintAheadWithin(const DrawList& drawn, const Rect& area, double scale) {
    DrawList storage;
    PaintAhead(Untiled(drawn, storage), Viewport::Onto(area, scale), Engine::Current().Rasters(), false);
}

Rect Extent(const DrawList& commands) {
    Point low{INFINITY, INFINITY};
    Point high = -low;
    for (const DrawCommand& command : commands) {
        if (command.use == Use::Upcoming) continue;
        const Rect box = command.transform.Apply(OwnBox(command));
        low = {std::min(low.x, std::floor(box.x + 1e-6)), std::min(low.y, std::floor(box.y + 1e-6))};
        high = {std::max(high.x, std::ceil(box.Right() - 1e-6)), std::max(high.y, std::ceil(box.Top() - 1e-6))};
    }
    return low.x <= high.x ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

}  // namespace platform
