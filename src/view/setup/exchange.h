// The gift-code popup. It goes with the screen that opened it.
#pragma once

#include "view/common/veiled_popup.h"
#include "view/core/view.h"

namespace view::setup {

class VExchange : public VeiledPopup {
public:
    static void Open() { CurLayer().Add<VExchange>(); }

    VExchange();

private:
    void OnSell();

    OUTLET(EditBox, m_editCode);
};

}  // namespace view::setup
