// Pages of one width in a viewport, which slide round in a ring. The first is in view at the start.
#pragma once

#include "view/ranger/swipe.h"

namespace view::ranger {

class PageRing {
public:
    PageRing(ScrollViewPtr viewport, std::vector<NodePtr> pages);

    void Turn(SWITCH direction);

private:
    void LineUpFrom(int firstPage);

    ScrollViewPtr m_viewport;
    std::vector<NodePtr> m_pages;
    int m_current = 1;
};

}  // namespace view::ranger
