// The cities reached, as a row of cards under one tab for each city type. No open tag is bound to it at present.
#pragma once

#include "model/chapter/chapter_manager.h"
#include "view/common/new_table_view.h"
#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::chapter {

// Opened with a tab and the position of a city in its list, both optional.
class VWorldMap : public VBase {
public:
    static constexpr std::string_view NAME = "VWorldMap";

    NodePtr create() override;

private:
    void GateTabs();
    void OnClickTab(int nTag);
    void UpdateTags(int nTag);
    void ScrollTo(int nTag, int position);

    std::map<int, NewTableViewPtr> m_lists;

    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_pageNode);
    TabBar m_tabs{*this, "m_pageNode", TabBar::PLAIN};
};

}  // namespace view::chapter
