// Turns a short press on a source into the drag of a floating node, and its release over a target into a drop.
#pragma once

#include <map>

#include "view/core/prelude.h"

namespace view::lineup {

// What follows the finger.
class FloatingNode : public Node {
public:
    virtual void ReadyToDrop(bool /*overTarget*/) {}
};

// Add it last, so that the floating node is drawn above the screen. Touches go on to the handlers behind it.
class VDragLayer : public Layer {
public:
    struct Drag {
        std::shared_ptr<FloatingNode> node;  // None declines the drag.
        std::function<void(bool dropped, bool accepted)> done;
    };
    using DragHandle = std::function<Drag()>;
    using DropHandle = std::function<bool(FloatingNode&)>;

    VDragLayer();

    // Lower priorities are asked first, equal ones in the order of registration. A handle is called only while its
    // target is on the scene.
    void RegisterDragHandle(Node& target, DragHandle handle, int priority = 0);
    void RegisterDropHandle(Node& target, DropHandle handle, int priority = 0);

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

private:
    enum class DRAG_STATUS { NOTHING = 1, WAITING, DRAGING };

    template <class Handle>
    struct Registration {
        std::weak_ptr<Node> target;
        Handle handle;
    };

    void StartDrag();
    const DropHandle* FindDropHandle(base::Point point) const;
    void Finish(const DropHandle* drop);

    std::multimap<int, Registration<DragHandle>> m_tDragHandles;
    std::multimap<int, Registration<DropHandle>> m_tDropHandles;
    DRAG_STATUS m_status = DRAG_STATUS::NOTHING;
    base::Point m_pressPoint;
    Drag m_drag;
};

}  // namespace view::lineup
