// A row of pages that is swiped through between two arrows, as in the avatar picker and the VIP privileges.
#pragma once

#include "view/common/new_table_view.h"

namespace view::playerview {

class Pager {
public:
    // Pages count from 1.
    struct Options {
        int count = 0;
        int first = 1;
        Size pageSize;
        // The next page is the current one once it is this close to filling the view.
        double lead = 0;
        std::function<NodePtr(int page, const NodePtr& oldPage)> pageAt;
        // Hears of the first page too.
        std::function<void(int page)> onTurn;
    };

    // The pages lie over `placeholder`. The owner's layout has `m_leftArrow` and `m_rightArrow`.
    Pager(LayoutOwner& owner, const Node& placeholder, Options options);
    Pager(const Pager&) = delete;
    Pager& operator=(const Pager&) = delete;

private:
    int PageInView() const;
    void TurnTo(int page);

    LayoutOwner& m_owner;
    Options m_options;
    NewTableViewPtr m_list;
    int m_page = 0;
};

}  // namespace view::playerview
