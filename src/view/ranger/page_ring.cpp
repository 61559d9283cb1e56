/*
 * Shows one page at a time and turns a row of pages without an end. Before each slide the row is
 * laid out afresh, so that the present page and the next lie side by side. Touch scrolling is
 * switched off, which leaves the movement to Turn.
 */
#include "view/ranger/page_ring.h"

namespace view::ranger {

PageRing::PageRing(ScrollViewPtr viewport, std::vector<NodePtr> pages)
    : m_viewport(std::move(viewport)), m_pages(std::move(pages)) {
    const Size page = m_viewport->ViewSize();
    m_viewport->SetTouchEnabled(false);
    m_viewport->SetContainerSize({page.width * static_cast<double>(m_pages.size()), page.height});
    for (const NodePtr& node : m_pages) m_viewport->Container()->AddChild(node);
    LineUpFrom(m_current);
}

// The page to come is put second, which leaves the present one just before or after it.
void PageRing::Turn(SWITCH direction) {
    if (direction == SWITCH::NONE) return;
    const int count = static_cast<int>(m_pages.size());
    const double width = m_viewport->ViewSize().width;
    m_current = StepInRing(m_current, count, direction);
    LineUpFrom(StepInRing(m_current, count, SWITCH::RIGHT));
    // With pages 1, 2, 3 and page 1 in view, LEFT lays out 1, 2, 3 and slides from 0 to -width;
    // RIGHT lays out 2, 3, 1 and slides from -2 * width to -width. The jump to the start is
    // unseen, as page 1 lies there. A turn to the right starts at the third place, so the ring
    // needs three pages.
    m_viewport->SetOffset({direction == SWITCH::LEFT ? 0 : -2 * width, 0});
    m_viewport->SetOffset({-width, 0}, true);
}

void PageRing::LineUpFrom(int firstPage) {
    for (size_t place = 0; place < m_pages.size(); ++place)
        m_pages[(firstPage - 1 + place) % m_pages.size()]->SetX(m_viewport->ViewSize().width *
                                                                static_cast<double>(place));
}

}  // namespace view::ranger
