// The screen of another player's rangers, on three tabs. Opened with their list, a shared rules::RangerViewList.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::viewranger {

class VDetailInfo : public VBase {
public:
    static constexpr std::string_view NAME = "VDetailInfo";

    NodePtr create() override;
    void OnClickTab(int tag);

private:
    OUTLET(Node, m_pagPos);
    TabBar m_tabs{*this, "m_pagPos"};
};

}  // namespace view::viewranger
