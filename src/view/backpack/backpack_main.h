// The backpack: what the player owns and nobody wears, on four tabs. It opens with the tab to show.
#pragma once

#include "view/core/view.h"

namespace view::backpack {

class VBackpackmain : public VBase {
public:
    static constexpr std::string_view NAME = "VBackpackmain";

    NodePtr create() override;
    void clear() override;

private:
    void OnClickTab(int nTag);

    int openTab = 1;

    OUTLET(Node, m_viewnod);
    OUTLET(Menu, m_menuTab);
    OUTLET(Node, m_labelTab);
};

}  // namespace view::backpack
