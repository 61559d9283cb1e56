// The friends screen: the friends, the applications and a search for players, on three tabs.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::friends {

class VFrdMainView : public VBase {
public:
    static constexpr std::string_view NAME = "VFrdMainView";

    NodePtr create() override;
    // Help only says so; the return button goes back as on every other screen.
    void OnHelp() override;
    void OnReturn() override;

    void OnClickTab(int tag);

private:
    OUTLET(Node, m_pagPos);
    TabBar m_tabs{*this, "m_pagPos"};
};

}  // namespace view::friends
