// The backpack: what the player owns and nobody wears, on four tabs. It opens with the tab to show.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::backpack {

class VBackpackmain : public VBase {
public:
    static constexpr std::string_view NAME = "VBackpackmain";

    NodePtr create() override;
    void clear() override;

private:
    OUTLET(Node, m_viewnod);
    TabBar m_tabs{*this, "m_viewnod"};
};

}  // namespace view::backpack
