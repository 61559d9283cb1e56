/*
 * Judges whether a touch at a node's centre would get to it. Menu items must be the one their menu
 * picks there, layers may hear the touch themselves, and anything else must have no modal layer
 * over it.
 */
#include "platform/input/reach.h"

#include <algorithm>

#include "platform/control/menu.h"
#include "platform/engine.h"

namespace platform {
namespace {

bool IsUnderModalLayer(Node& scene, const Node& node) {
    bool passed = false;
    bool covered = false;
    // Only layers visited after the node can cover it; its own ancestors and descendants do not
    // count.
    scene.Visit([&](Node& other) {
        passed = passed || &other == &node;
        if (!passed || other.IsWithin(node) || node.IsWithin(other)) return;
        const auto* layer = dynamic_cast<const Layer*>(&other);
        covered = covered || (layer && IsModal(*layer));
    });
    return covered;
}

}  // namespace

// Two opposite corners, each one unit inside the design area, stand for the whole of it.
bool IsModal(const Layer& layer) {
    return layer.IsTouchEnabled() && layer.Swallows() && layer.Covers({1, 1}) &&
           layer.Covers({kDesignSize.width - 1, kDesignSize.height - 1});
}

bool IsWithinReach(Engine& engine, Node& node) {
    const Point centre = node.WorldBox().Centre();
    const auto hears = [&](const Layer* layer) {
        const std::vector<LayerPtr> reached = engine.Touches().ReachedAt(centre);
        return std::ranges::find(reached, layer, &LayerPtr::get) != reached.end();
    };
    if (dynamic_cast<const MenuItem*>(&node)) {
        const auto* menu = dynamic_cast<const Menu*>(node.Parent());
        return menu && menu->ItemAt(centre).get() == &node && hears(menu);
    }
    if (const auto* layer = dynamic_cast<const Layer*>(&node); layer && hears(layer)) return true;
    return !IsUnderModalLayer(engine.Scene(), node);
}

}  // namespace platform
