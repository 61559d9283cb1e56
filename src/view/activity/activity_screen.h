// What both activities screens are: a row of tabs, one for each activity that the player may see now, over the
// chosen activity's page on its picture. They open on a tab and, when given, with the row scrolled to an offset.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::activity {

class ActivityScreen : public VBase {
public:
    NodePtr create() override;

    // Shows the page of the tab at that place, from 1; a place beyond the last tab is the first.
    void OnClickTab(int index);
    int CurrentTab() const { return m_nCurIndex; }

protected:
    // Read once, when the screen is made: the row is not rebuilt while it is open.
    virtual std::vector<rules::ActivityTmpl> ShownTabs() const = 0;
    virtual int32_t InfoNum(int32_t type) const = 0;
    // Null for a type that has no page.
    virtual NodePtr MakePage(const rules::ActivityTmpl& tmpl, int index) const = 0;
    // After each choice, with the row's offset then.
    virtual void OnChosen(Point /*offset*/) {}

private:
    void RedrawCell(int index);

    std::vector<rules::ActivityTmpl> m_tabs;
    int m_nCurIndex = 0;
    NewTableViewPtr m_tabList;

    OUTLET(Sprite, m_sprBG);
    OUTLET(Node, m_layerScroll);
};

// The tag of the page under the background.
inline constexpr int TAG_PAGE = 222;

}  // namespace view::activity
