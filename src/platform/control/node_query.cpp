/*
 * Splits a query into a name and an optional tag, collects matches over the whole subtree and then
 * drops those out of view. The view test comes last because a match may stand for a child or for a
 * menu's items, which must be tested themselves.
 */
#include "platform/control/node_query.h"

#include "base/number.h"
#include "platform/control/menu.h"

namespace platform {
namespace {

bool IsCalled(const Node& node, std::string_view name) {
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    // Without the first test, an empty query would match every unnamed node.
    return !name.empty() && (node.Name() == name || (item && item->CallbackName() == name));
}

}  // namespace

std::vector<NodePtr> FindInView(Node& root, std::string_view query) {
    // Only a number after the last colon is a tag: "shop:3" asks for tag 3, while "shop:buy" is a
    // name as a whole.
    const size_t colon = query.rfind(':');
    const std::optional<double> tag =
        colon == std::string_view::npos ? std::nullopt : base::ParseNumber(query.substr(colon + 1));
    const std::string_view name = tag ? query.substr(0, colon) : query;

    std::vector<NodePtr> found;
    root.Visit([&](Node& node) {
        if (!IsCalled(node, name)) return;
        if (tag && node.Tag() != *tag) {
            if (NodePtr child = node.ChildByTag(base::ToInt(*tag))) found.push_back(std::move(child));
        } else if (const auto* menu = dynamic_cast<const Menu*>(&node)) {
            std::ranges::copy(menu->Items(), std::back_inserter(found));
        } else {
            found.push_back(node.shared_from_this());
        }
    });
    std::erase_if(found, [](const NodePtr& node) { return !IsInViewAt(*node, node->WorldBox().Centre()); });
    return found;
}

bool IsInViewAt(const Node& node, Point world) {
    return node.IsShown() && Rect{0, 0, kDesignSize.width, kDesignSize.height}.Contains(world) &&
           !node.IsClippedAt(world);
}

}  // namespace platform
