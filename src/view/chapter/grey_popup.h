// The campaign's popups lie on a pale grey veil, under a tag by which the tutorial finds them on the scene.
#pragma once

#include "view/core/widget.h"

namespace view::chapter {

class GreyPopup : public Popup {
protected:
    static constexpr int PRIORITY = SCROLL_PRIORITY - 1;

    explicit GreyPopup(int tag) : Popup(PRIORITY) {
        SetTint({100, 100, 100});
        SetTag(tag);
    }
};

}  // namespace view::chapter
