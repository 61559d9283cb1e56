// What nodes draw on. It only takes notes: two frames with equal notes look the same, so no node has to announce that
// it changed, and the notes can be painted later, at any scale.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/texture.h"

namespace platform {

struct DrawCommand {
    enum class Use {
        Shown,
        // Its size changes all the time: never worth painting at exactly this scale.
        Particle,
        // Not drawn, only made ready.
        Upcoming,
    };

    // Absent for a plain fill.
    Picture picture;
    // From the picture's rectangle (origin top-left, y down) to the canvas.
    Transform transform;
    Color color;
    Blend blend = Blend::Normal;
    std::optional<Rect> clip;
    Use use = Use::Shown;
    // Upcoming within a few frames, as the next frames of an animation that is running are.
    bool soon = false;
    // Where frames may be late (LatePictures), what is shown while the picture is still being painted, so that a frame
    // of an animation does not wait for its painting: the last picture of the same size that the node showed, or
    // nothing before it has shown one. None where the picture must be waited for.
    std::optional<Picture> standIn;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

// The stand-in of a picture that may be late and is left out until it is painted.
inline std::optional<Picture> NothingMeanwhile() {
    return Picture();
}

// Whether a frame may show a picture's stand-in while the picture is being painted: a window's frames may, and are
// drawn again once it is painted; a picture of the screen waits for every picture in it.
enum class LatePictures { Wait, ShowStandIn };

class Canvas {
public:
    // What a node inherits from its ancestors.
    struct State {
        Transform transform;
        Color color;
        std::optional<Rect> clip;
    };

    // Both take the coordinates of the node being drawn, and apply its tint and opacity on top of `color`.
    void Fill(const Rect& area, Color color);
    // Stretches the picture over the area; a negative width or height mirrors it.
    void Draw(const Picture& picture, const Rect& area, Color color = kWhite, Blend blend = Blend::Normal,
              const std::optional<Picture>& standIn = std::nullopt);
    void DrawParticle(const Picture& picture, const Transform& placement, Color color, Blend blend);
    // Says that the picture will be drawn in this node, at `zoom` times its own size: within a few frames when `soon`.
    void Foresee(const Picture& picture, bool soon = false, double zoom = 1);

    const State& GetState() const { return m_state; }
    void SetState(const State& state) { m_state = state; }
    DrawList TakeCommands() { return std::move(m_commands); }
    // Room for that many commands, as many as the last frame took: a frame then grows no list.
    void Reserve(size_t commands) { m_commands.reserve(commands); }

private:
    void Add(DrawCommand command);

    State m_state;
    DrawList m_commands;
};

}  // namespace platform
