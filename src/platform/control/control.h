// The base of menus, lists and edit boxes: a layer that takes no touch where it cannot be seen.
#pragma once

#include "platform/scene/layer.h"

namespace platform {

class Control : public Layer {
public:
    Control() { SetTouchEnabled(true); }

    bool Covers(Point world) const final { return IsShown() && !IsClippedAt(world) && Takes(world); }

protected:
    virtual bool Takes(Point world) const { return Contains(world); }
};

// Gives every control in the subtree the priority: for a popup, whose controls must hear before its dimming layer.
inline void SetControlPriority(Node& root, int priority) {
    root.Visit([priority](Node& node) {
        if (auto* control = dynamic_cast<Control*>(&node)) control->SetTouchPriority(priority);
    });
}

}  // namespace platform
