// Nodes that show only a part of their children.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/scene/node.h"

namespace platform {

// Shows what lies within its content size.
class RectClip : public Node {
public:
    explicit RectClip(Size size = {}) { Node::SetContentSize(size); }

protected:
    std::optional<Rect> ClipBox() const override { return ContentBox(); }
};

// Shows its children where the stencil's alpha is above the threshold (0 to 1) or, inverted, everywhere else. The
// stencil is placed like a child but is not shown.
class StencilClip : public Node {
public:
    explicit StencilClip(NodePtr stencil = nullptr, double threshold = 0, bool inverted = false);

    void SetInverted(bool inverted) { m_inverted = inverted; }

protected:
    void Draw(Canvas& canvas) const override;
    bool DrawsChildren() const override { return true; }

private:
    struct Cutting {
        DrawList content;
        DrawList stencil;
        double threshold = 0;
        bool inverted = false;

        bool operator==(const Cutting&) const = default;
    };

    NodePtr m_stencil;
    double m_threshold;
    bool m_inverted;
    mutable Cutting m_cutting;
    mutable TexturePtr m_cut;
    mutable Rect m_cutArea;
};

}  // namespace platform
