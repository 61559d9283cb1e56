// The base of the popups that announce what a reply brought: they veil the screen until it is touched anywhere.
#pragma once

#include "view/common/veiled_popup.h"

namespace view {

class ResultPopup : public VeiledPopup {
protected:
    // The layout's root is put at `position`.
    ResultPopup(const std::string& layout, Point position) : VeiledPopup(SCROLL_PRIORITY) {
        HandleTouches({.priority = SCROLL_PRIORITY, .swallows = true, .ended = [this](const Touch&) { Dismiss(); }});
        m_root = AddLayout(layout);
        m_root->SetPosition(position);
    }

    virtual void Dismiss() { Close(); }

    NodePtr m_root;
};

}  // namespace view
