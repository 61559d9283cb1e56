// Where a node lies and how its subtree is drawn.
#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/scene/node.h"

namespace platform {

// Out-of-range values are clamped before the cast, so 300 becomes 255 and does not wrap round to
// 44.
void Node::SetOpacity(int opacity) {
    m_color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

// Scales first, then turns, then shifts so that the anchor lands on the position. A 100 by 50 node
// with anchor (0.5, 0.5), scale 2 and no rotation has its pivot at (100, 50), so at position (10,
// 10) its origin goes to (-90, -40).
Transform Node::ToParentTransform() const {
    Transform transform = Transform::Scaling(m_scaleX, m_scaleY);
    if (m_rotation != 0) transform = Transform::Rotation(m_rotation) * transform;
    const Point pivot = transform.Apply(Point{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height});
    transform.tx = m_position.x - pivot.x;
    transform.ty = m_position.y - pivot.y;
    return transform;
}

Transform Node::ToWorldTransform() const {
    return m_parent ? m_parent->ToWorldTransform() * ToParentTransform() : ToParentTransform();
}

Point Node::ToLocal(Point world) const {
    const auto inverse = ToWorldTransform().Inverse();
    // A node that is scaled to nothing contains no point.
    return inverse ? inverse->Apply(world) : Point{-1e9, -1e9};
}

bool Node::Contains(Point world) const {
    return ContentBox().Contains(ToLocal(world));
}

bool Node::IsClippedAt(Point world) const {
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        const auto box = ancestor->ClipBox();
        // The point is taken into the ancestor's own space, where its box is defined, and an empty
        // box hides everything. The node's own clip is not asked, since that confines only its
        // descendants.
        if (box && (box->width <= 0 || box->height <= 0 || !box->Contains(ancestor->ToLocal(world)))) return true;
    }
    return false;
}

void Node::Render(Canvas& canvas) const {
    if (!m_visible) return;
    const Canvas::State outer = canvas.GetState();
    canvas.SetState({outer.transform * ToParentTransform(), outer.color, outer.clip});
    RenderContent(canvas);
    canvas.SetState(outer);
}

void Node::RenderContent(Canvas& canvas) const {
    const Canvas::State inherited = canvas.GetState();
    Canvas::State own = inherited;
    own.color = Modulate(inherited.color, m_color);
    Canvas::State below = inherited;
    // Without cascading, children start from the inherited colour. With opacity alone cascading,
    // they keep the inherited tint but take this node's resulting alpha.
    if (m_cascadeTint) below.color = WithAlpha(own.color, inherited.color.a);
    if (m_cascadeOpacity) below.color.a = own.color.a;
    if (const auto box = ClipBox()) {
        const Rect clip = inherited.transform.Apply(*box);
        below.clip = inherited.clip ? Intersection(*inherited.clip, clip) : clip;
    }

    // Starting at the end leaves both loops empty for a node that draws its own children.
    // Otherwise the second loop carries on where the first stopped, which relies on m_children
    // being sorted by z.
    auto child = DrawsChildren() ? m_children.end() : m_children.begin();
    canvas.SetState(below);
    for (; child != m_children.end() && (*child)->m_z < 0; ++child) (*child)->Render(canvas);
    canvas.SetState(own);
    Draw(canvas);
    canvas.SetState(below);
    for (; child != m_children.end(); ++child) (*child)->Render(canvas);
    canvas.SetState(inherited);
}

}  // namespace platform
