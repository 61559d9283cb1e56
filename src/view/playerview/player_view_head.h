// The avatar picker inside the player's own profile: every hero's head, in pages with a dot for each.
#pragma once

#include "view/core/widget.h"
#include "view/playerview/pager.h"

namespace view::playerview {

class VPlayerViewHead : public Widget {
public:
    // `rtnfunc` leads back to the profile; `closefunc` runs once a head is chosen.
    VPlayerViewHead(const std::function<void()>& rtnfunc, const std::function<void()>& closefunc);

private:
    void AddDots(int pageCount);
    void LightDot(int page);

    NodePtr m_dots;
    std::optional<Pager> m_pager;

    OUTLET(Node, m_pageList);
    OUTLET(Node, m_scrollView);
};

}  // namespace view::playerview
