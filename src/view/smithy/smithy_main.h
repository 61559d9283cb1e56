// The smithy: the player's weapons and armour on two tabs, a card for each piece that leads to its next step.
#pragma once

#include "rules/item/item.h"
#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::smithy {

class VSmithyMain : public VBase {
public:
    static constexpr std::string_view NAME = "VSmithyMain";
    enum TAB { WEAPON = 1, ARMOUR = 2 };

    NodePtr create() override;
    // The pieces that a tab shows, a card each: the worn first, then the best; padded with placeholders.
    static rules::EquipmentList TabList(int tab);

    void OnClickTab(int tag);
    bool ShowsTab(int tab) const { return m_currentTab == tab; }
    // Builds the tab's list the first time, and reloads it after.
    void OnCreatePageView(int tag);

private:
    int m_currentTab = WEAPON;
    std::map<int, rules::EquipmentList> itemList;
    std::set<int> m_toRebuild;
    TabBar m_tabs{*this, "m_listNode"};

    OUTLET(Menu, m_menuTab);
    OUTLET(Node, m_listNode);
    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_sprScrollBarItem);
};

}  // namespace view::smithy
