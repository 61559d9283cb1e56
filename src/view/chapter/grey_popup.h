// The campaign's popups lie on the grey veil, under a tag by which the tutorial finds them on the scene.
#pragma once

#include "view/common/veiled_popup.h"

namespace view::chapter {

class GreyPopup : public VeiledPopup {
protected:
    static constexpr int PRIORITY = SCROLL_PRIORITY - 1;

    explicit GreyPopup(int tag) : VeiledPopup(PRIORITY) { SetTag(tag); }
};

}  // namespace view::chapter
