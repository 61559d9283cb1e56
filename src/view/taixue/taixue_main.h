// The academy: three tabs of the player's rangers, for levelling up, awakening and learning skills. It is reached by
// the return entries that its own cards push before they leave it.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::taixue {

class VTaixueMainView : public VBase {
public:
    static constexpr std::string_view NAME = "VTaixueMainView";

    enum TAB { VLISTVIEW = 1, VWAKELISTVIEW = 2, VREALIZATIONVIEW = 3 };

    // Opens with the tab (1 when absent) and that tab's scroll place.
    NodePtr create() override;

    // Also called by the guide, with 2, on whatever academy is current.
    void OnClickTab(int tab);

    OUTLET(Menu, m_menuTab);

private:
    TabBar m_tabs{*this, "m_ChildNode"};

    OUTLET(Node, m_ChildNode);
    OUTLET(Node, m_reddot);
};

}  // namespace view::taixue
