// Whether a touch would get to a node, for whatever lays a highlight over a control or taps it in a player's place.
#pragma once

#include "platform/scene/layer.h"

namespace platform {

class Engine;

// Whether a touch at its centre would get to the node: a button through its menu, a layer that hears touches
// itself, and for one that takes no touches, that no modal layer lies over it. It touches nobody.
bool IsWithinReach(Engine& engine, Node& node);

// A layer that hears and swallows a touch anywhere on the screen: a dialog's veil, or a mask.
bool IsModal(const Layer& layer);

}  // namespace platform
