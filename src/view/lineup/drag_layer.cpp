/*
 * Turns one touch at a time into a drag and drop. A press starts a wait; if the finger stays put,
 * StartDrag asks the sources under the press point for a node, which the moves then carry.
 * Straying, release and cancellation end in Finish, which resets the state before it tells the
 * handlers.
 */
#include "view/lineup/drag_layer.h"

#include <utility>

#include "base/script_error.h"

namespace view::lineup {
namespace {

constexpr double PRESS_DELAY = 3.0 / 30;
// Taken on each axis by itself and from the press point: (4, 4) still waits, while (6, 0) gives
// the press up.
constexpr double MOVE_TOLERANCE = 5;

bool IsHit(const std::weak_ptr<Node>& target, base::Point point) {
    const auto node = target.lock();
    return node && node->IsShown() && node->Contains(point) && !node->IsClippedAt(point);
}

}  // namespace

VDragLayer::VDragLayer() {
    SetTouchPriority(SCROLL_PRIORITY);
    SetTouchEnabled(true);
}

void VDragLayer::RegisterDragHandle(Node& target, DragHandle handle, int priority) {
    // The target must already be owned by a shared_ptr: in its constructor weak_from_this is
    // empty, and IsHit would never find it.
    m_tDragHandles.insert({priority, {target.weak_from_this(), std::move(handle)}});
}

void VDragLayer::RegisterDropHandle(Node& target, DropHandle handle, int priority) {
    m_tDropHandles.insert({priority, {target.weak_from_this(), std::move(handle)}});
}

bool VDragLayer::OnTouchBegan(const Touch& touch) {
    if (m_status != DRAG_STATUS::NOTHING) return false;
    m_status = DRAG_STATUS::WAITING;
    m_pressPoint = touch.position;
    After(PRESS_DELAY, [this] { StartDrag(); });
    return true;
}

void VDragLayer::OnTouchMoved(const Touch& touch) {
    const base::Point strayed = touch.position - m_pressPoint;
    if (m_status == DRAG_STATUS::DRAGING) {
        m_drag.node->SetPosition(ToLocal(touch.position));
        m_drag.node->ReadyToDrop(FindDropHandle(touch.position) != nullptr);
    } else if (std::abs(strayed.x) > MOVE_TOLERANCE || std::abs(strayed.y) > MOVE_TOLERANCE) {
        Finish(nullptr);
    }
}

void VDragLayer::OnTouchEnded(const Touch& touch) {
    Finish(FindDropHandle(touch.position));
}

void VDragLayer::OnTouchCancelled(const Touch& /*touch*/) {
    Finish(nullptr);
}

void VDragLayer::StartDrag() {
    // Reset first, so that a press on no source, or a handle that throws, leaves the layer ready
    // for the next touch.
    m_status = DRAG_STATUS::NOTHING;
    for (const auto& [priority, source] : m_tDragHandles) {
        if (!IsHit(source.target, m_pressPoint)) continue;
        Drag drag = source.handle();
        // A source that declines lets the next one under the point try.
        if (!drag.node) continue;

        drag.node->SetPosition(ToLocal(m_pressPoint));
        AddChild(drag.node);
        m_drag = std::move(drag);
        m_status = DRAG_STATUS::DRAGING;
        return;
    }
}

const VDragLayer::DropHandle* VDragLayer::FindDropHandle(base::Point point) const {
    for (const auto& [priority, drop] : m_tDropHandles)
        if (IsHit(drop.target, point)) return &drop.handle;
    return nullptr;
}

// The gesture is over before any handler runs, so that one which fails cannot leave the layer deaf.
void VDragLayer::Finish(const DropHandle* drop) {
    // Calls off a StartDrag still waiting, which would otherwise lift a node after the gesture.
    StopAllActions();
    m_status = DRAG_STATUS::NOTHING;
    // The local copy keeps the node alive through the handlers, while m_drag is already empty.
    const Drag drag = std::exchange(m_drag, {});
    if (!drag.node) return;

    base::Protected([&] {
        // `done` hears (false, false) away from a target, (true, false) when the target refuses
        // and (true, true) when it accepts.
        const bool accepted = drop && (*drop)(*drag.node);
        if (drag.done) drag.done(drop != nullptr, accepted);
    });
    drag.node->RemoveFromParent();
}

}  // namespace view::lineup
