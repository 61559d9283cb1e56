// The base of the popups that announce what a reply brought: they grey the screen until it is touched anywhere.
#pragma once

#include "view/core/widget.h"

namespace view {

class ResultPopup : public Popup {
protected:
    // The layout's root is put at `position`.
    ResultPopup(const std::string& layout, Point position) : Popup(SCROLL_PRIORITY) {
        SetTint({100, 100, 100});
        HandleTouches({.priority = SCROLL_PRIORITY, .swallows = true, .ended = [this](const Touch&) { Dismiss(); }});
        m_root = AddLayout(layout);
        m_root->SetPosition(position);
    }

    virtual void Dismiss() { Close(); }

    NodePtr m_root;
};

}  // namespace view
