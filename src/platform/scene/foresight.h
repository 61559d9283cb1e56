// A node that shows nothing, but has pictures painted in the background before a sprite needs them.
#pragma once

#include "platform/action/animation.h"
#include "platform/graphics/canvas.h"
#include "platform/scene/node.h"

namespace platform {

// True when showing the picture now would not have to wait for its painting: it is painted, or frames are not drawn.
bool IsPaintedAhead(const Picture& picture);
// Starts painting a picture that will be shown at `scale` on a scene that is not drawn yet, before what is foreseen
// later. Nothing where frames are not drawn.
void PaintAhead(const Picture& picture, double scale);

// It works while it is shown on the scene.
class Foresight : public Node {
public:
    // The scale at which the pictures will be shown; `soon` puts them before what is foreseen without it.
    explicit Foresight(double scale, bool soon = false) : m_soon(soon) { SetScale(scale); }

    void Expect(Picture picture) { m_pictures.push_back(std::move(picture)); }
    // The first frames; a sprite that plays the animation foresees the rest by itself.
    void Expect(const AnimationPtr& animation, size_t frames) {
        for (size_t i = 0; animation && i < std::min(frames, animation->frames.size()); ++i)
            Expect(animation->frames[i].picture);
    }

protected:
    void Draw(Canvas& canvas) const override {
        for (const Picture& picture : m_pictures) canvas.Foresee(picture, m_soon);
    }

private:
    std::vector<Picture> m_pictures;
    bool m_soon;
};

}  // namespace platform
