/*
 * Turns the scene into text: the labels that a player could read, and an indented dump of the
 * whole tree. Both walk down from the given root and only read the nodes.
 */
#include "drive/sight.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/control/menu_item.h"
#include "platform/control/node_query.h"
#include "platform/scene/layer.h"
#include "platform/text/label.h"

namespace drive {
namespace {

using namespace platform;

// Tests three points on the diagonal from upper left to lower right: for a box of 100 by 40 at the
// origin, (50, 20), (5, 38) and (95, 2). A box of which only other parts show counts as out of
// view.
bool IsPartlyInView(const Node& node) {
    const Rect box = node.WorldBox();
    return std::ranges::any_of(std::array{0.5, 0.05, 0.95}, [&](double share) {
        return IsInViewAt(node, {box.x + box.width * share, box.y + box.height * (1 - share)});
    });
}

std::string ClassOf(const Node& node) {
    const char* mangled = typeid(node).name();
    // The demangler allocates with malloc, so free releases the buffer. It returns null on
    // failure, and the raw name then serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), free);
    const std::string_view full = name ? name.get() : mangled;
    // "platform::Label" becomes "Label". Without a colon rfind gives npos, and adding one wraps to
    // 0, which keeps the whole name.
    return std::string(full.substr(full.rfind(':') + 1));
}

void Describe(const Node& node, int depth, std::string& lines) {
    const Rect box = node.WorldBox();
    lines += std::string(2 * depth, ' ') + ClassOf(node);
    if (!node.Name().empty()) lines += " " + node.Name();
    if (node.Tag() != kNoTag) lines += fmt::format(" tag={}", node.Tag());
    lines += fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", box.x, box.y, box.width, box.height);
    if (const auto* label = dynamic_cast<const Label*>(&node)) lines += fmt::format(" \"{}\"", label->Text());
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        lines += fmt::format(" on={}{}", item->CallbackName(), item->IsEnabled() ? "" : " disabled");
    }
    if (const auto* layer = dynamic_cast<const Layer*>(&node); layer && layer->IsTouchEnabled()) {
        lines += fmt::format(" priority={}{}", layer->TouchPriority(), layer->Swallows() ? " swallows" : "");
    }
    lines += node.IsVisible() ? "\n" : " hidden\n";
    // Children follow their parent, two spaces deeper, even when the parent is hidden.
    for (const NodePtr& child : node.Children()) Describe(*child, depth + 1, lines);
}

}  // namespace

std::vector<std::string> TextsInView(Node& root) {
    std::vector<std::string> texts;
    root.Visit([&texts](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->Text().empty() && label->Opacity() > 0 && IsPartlyInView(node)) {
            texts.push_back(label->Text());
        }
    });
    return texts;
}

std::string DescribeTree(const Node& root) {
    std::string lines;
    Describe(root, 0, lines);
    return lines;
}

}  // namespace drive
