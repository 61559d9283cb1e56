// The three pages of the friends screen: the friends, the applications and the search for players.
#pragma once

#include "view/common/new_table_view.h"
#include "view/common/old_table_view.h"
#include "view/core/widget.h"

namespace view::friends {

// Follows the friend list cell by cell.
class VFriendList : public Widget {
public:
    VFriendList();

private:
    NewTableViewPtr m_list;
    OUTLET(ScrollView, m_layerScroll);
    OUTLET(Node, m_labelEmpty);
};

class VApplication : public Widget {
public:
    VApplication();

private:
    std::shared_ptr<OldTableView> m_list;
    OUTLET(ScrollView, m_layerScroll);
    OUTLET(Node, m_labelEmpty);
};

// Starts empty, and shows each search's answer whole.
class VSearch : public Widget {
public:
    VSearch();

private:
    void Search(const std::string& name) const;

    std::shared_ptr<OldTableView> m_list;
    std::shared_ptr<EditBox> m_editUserName;
    OUTLET(Node, m_posEditBox);
    OUTLET(ScrollView, m_layerScroll);
};

}  // namespace view::friends
