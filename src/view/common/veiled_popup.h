// A modal popup over a pale grey veil: the look of the popups that show a detail, a choice or what a reply brought.
#pragma once

#include "view/core/widget.h"

namespace view {

class VeiledPopup : public Popup {
public:
    static constexpr Color VEIL{100, 100, 100};

protected:
    explicit VeiledPopup(int priority) : Popup(priority) { SetTint(VEIL); }
};

}  // namespace view
