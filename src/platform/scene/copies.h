// Still copies of a node as it looks now, hidden or not. Each is a new sprite of the node's content size, placed by its
// centre at (0, 0): the node's own position, anchor, scale and rotation are not copied.
#pragma once

#include "platform/scene/sprite.h"

namespace platform {

// The node with its children, cut to its content size.
SpritePtr Snapshot(const Node& node);
// The node with its children, also those that stick out, in shades of grey.
SpritePtr GreyCopy(const Node& node);
// The sprite's shape in `color`: full up to `innerRadius` from its edge, and fading inwards until `outerRadius`. With
// both radii 0 it is the plain silhouette.
SpritePtr InnerGlow(const Sprite& sprite, Color color, double innerRadius, double outerRadius);

}  // namespace platform
