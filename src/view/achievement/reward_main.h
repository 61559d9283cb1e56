// The rewards screen: achievements and daily tasks on two tabs, each with a red dot while it holds a finished node.
#pragma once

#include "view/common/new_table_view.h"
#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::achievement {

class VtaskNode;

class VrewardMain : public VBase {
public:
    static constexpr std::string_view NAME = "VrewardMain";

    NodePtr create() override;

    // 1 the achievements; anything else the daily tasks.
    void OnClickTab(int tab);
    // The row of the shown tab at that place, from 1, while it is in view; for the tutorial's highlight.
    VtaskNode* Row(int index) const;

private:
    void Refresh();
    void OnCreatePageView(int tab);

    int m_nTag = 0;
    DataSource m_source;
    TabBar m_tabs{*this, "m_nodeLists"};

    OUTLET(Node, m_reddot);
    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_nodeLists);
};

}  // namespace view::achievement
