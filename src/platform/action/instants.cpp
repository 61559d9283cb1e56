// The actions that take no time.
#include "platform/action/actions.h"
#include "platform/scene/node.h"

namespace platform {

Action Place(Point position) {
    return MoveTo(0, position);
}

Action Show() {
    return Tween(0, [](Node& node, double) { node.SetVisible(true); });
}

Action Hide() {
    return Tween(0, [](Node& node, double) { node.SetVisible(false); });
}

Action RemoveSelf() {
    return {0, [](ActionContext& context) {
                context.removeNode = true;
                return Action().Start(context);
            }};
}

Action Call(std::function<void()> callback) {
    if (!callback) return {};
    // Shared, so that a callback with state keeps it from one round of a repeat to the next.
    return Tween(
        0, [shared = std::make_shared<std::function<void()>>(std::move(callback))](Node&, double) { (*shared)(); });
}

Action Call(const base::Owner& owner, std::function<void()> callback) {
    return callback ? Call(owner.Guard(std::move(callback))) : Action();
}

}  // namespace platform
