// What the campaign's result popups share: a panel in the middle of a dimmed screen, closed by its button.
#pragma once

#include "view/core/view.h"

namespace view::raids {

class RaidPopup : public Popup {
protected:
    RaidPopup(const std::string& layout, int priority, int closePriority) : Popup(priority) {
        SetZ(ViewManager::POPUP_ZODER);
        On("OnCancel", [this] { Close(); });
        const NodePtr panel = AddLayout(layout);
        const Size size = panel->ContentSize();
        panel->SetPosition((kDesignSize.width - size.width) / 2, (kDesignSize.height - size.height) / 2);
        m_menu->SetTouchPriority(closePriority);
    }

private:
    OUTLET(Menu, m_menu);
};

}  // namespace view::raids
