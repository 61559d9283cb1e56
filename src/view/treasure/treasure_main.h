// The treasure hub: the player's treasures on two tabs, to be fed or recast. It opens with (tab, the tab list's
// offset). Its town entry is closed, so only its own way back opens it.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::treasure {

class VTreasureMain : public VBase {
public:
    static constexpr std::string_view NAME = "VTreasureMain";
    enum TAB { GROWN = 1, RECASTING = 2 };

    NodePtr create() override;

    void OnClickTab(int tag);

private:
    TabBar m_tabs{*this, "m_ChildNode"};

    OUTLET(Node, m_ChildNode);
};

}  // namespace view::treasure
