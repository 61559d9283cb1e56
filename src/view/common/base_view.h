// The base of the screens with the top bar: return, help and close, the currencies and the buy-energy button.
#pragma once

#include "view/core/screen.h"

namespace view {

class VBase : public Screen {
public:
    VBase();

    // Both go back. A screen that overrides OnHelp changes OnReturn with it.
    virtual void OnHelp();
    virtual void OnReturn() { OnHelp(); }
    // Forgets the way back and opens the main menu.
    virtual void OnClose();
    virtual void OnUpdateLabel();
    virtual void OnUpdateBtnState();

private:
    OUTLET(Node, m_nodeIcon);
    OUTLET(Node, m_nodeLabel);
    OUTLET(Node, m_btnBuyToken);
};

using VCommonBase = VBase;

}  // namespace view
