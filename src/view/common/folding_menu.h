// The button list that unrolls from a corner of the main screen and of the campaign screen. Its lineup and ranger
// buttons carry red dots, and so does the fold while either of them has news; the dots are rows of the red-dot table.
#pragma once

#include "view/core/prelude.h"

namespace view {

// The screen's layout holds `m_menuList`, the fold's two buttons `m_btnExpansion` and `m_btCollapse` (calling
// OnExpansion and OnCollapse), the dots `m_lineup`, `m_ranger` and `m_expdot`, and the timelines "expansion" and
// "retracted", which end by calling OnExpansionEnd and OnCollapseEnd.
class FoldingMenu {
public:
    // Binds the fold's callbacks on the screen; its layout may be loaded afterwards.
    explicit FoldingMenu(LayoutOwner& screen);

    // Unrolls the list.
    void Open();
    // Whether the lineup or the rangers have news, as the ranger list was last refreshed.
    static bool HasNews();

private:
    void OnOpened();
    void OnClosed();

    LayoutOwner& m_screen;
    Outlet<Node> m_menuList{m_screen, "m_menuList"};
    Outlet<Node> m_btnExpansion{m_screen, "m_btnExpansion"};
    Outlet<Node> m_btCollapse{m_screen, "m_btCollapse"};
    Outlet<Node> m_expdot{m_screen, "m_expdot"};
};

}  // namespace view
