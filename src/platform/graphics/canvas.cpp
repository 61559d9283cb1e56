#include "platform/graphics/canvas.h"

namespace platform {
namespace {

// From a picture's own space, where y points down, onto an area.
Transform Stretching(Size size, const Rect& area) {
    return {area.width / size.width, 0, 0, -area.height / size.height, area.x, area.Top()};
}

}  // namespace

void Canvas::Fill(const Rect& area, Color color) {
    Add({.picture = {nullptr, {0, 0, 1, 1}}, .transform = Stretching({1, 1}, area), .color = color});
}

void Canvas::Draw(const Picture& picture, const Rect& area, Color color, Blend blend,
                  const std::optional<Picture>& standIn) {
    if (!picture || picture.rect.width <= 0 || picture.rect.height <= 0) return;
    const bool fits = standIn && (!*standIn || standIn->GetSize() == picture.GetSize());
    Add({.picture = picture,
         .transform = Stretching(picture.GetSize(), area),
         .color = color,
         .blend = blend,
         .standIn = fits ? standIn : std::nullopt});
}

void Canvas::DrawParticle(const Picture& picture, const Transform& placement, Color color, Blend blend) {
    if (!picture) return;
    const Point centre = picture.GetSize().Centre();
    const Transform centred{1, 0, 0, -1, -centre.x, centre.y};
    Add({.picture = picture,
         .transform = placement * centred,
         .color = color,
         .blend = blend,
         .use = DrawCommand::Use::Particle,
         // A particle in a burst is not missed for a frame, which is better than a frame that waits for its picture.
         .standIn = NothingMeanwhile()});
}

void Canvas::Foresee(const Picture& picture, bool soon, double zoom) {
    if (!picture) return;
    const Transform zoomed = Transform::Scaling(zoom, zoom);
    const std::vector<Texture::Tile>& tiles = picture.texture->Tiles();
    // A wide picture comes into view as it moves, so each of its tiles is foreseen where the node is, and none is
    // left to the frame that first shows it beyond the edge.
    for (const Texture::Tile& tile : tiles) {
        if (Intersection(tile.area, picture.rect).width > 0)
            Add({.picture = tile.texture, .transform = zoomed, .use = DrawCommand::Use::Upcoming, .soon = soon});
    }
    if (tiles.empty()) Add({.picture = picture, .transform = zoomed, .use = DrawCommand::Use::Upcoming, .soon = soon});
}

void Canvas::Add(DrawCommand command) {
    command.transform = m_state.transform * command.transform;
    command.color = Modulate(command.color, m_state.color);
    command.clip = m_state.clip;
    if (command.color.a > 0 && command.transform.Inverse()) m_commands.push_back(std::move(command));
}

}  // namespace platform
