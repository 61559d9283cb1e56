/*
 * Lays a horizontal table of equal pages over a placeholder and, on each scroll, derives the page
 * in view from the offset; arrows and turn handler react only when that number changes.
 */
#include "view/playerview/pager.h"

#include "view/playerview/priority.h"

namespace view::playerview {

Pager::Pager(LayoutOwner& owner, const Node& placeholder, Options options)
    : m_owner(owner), m_options(std::move(options)) {
    m_list = NewTableView::Over(placeholder,
                                {.NumberOfCells = [count = m_options.count] { return count; },
                                 .CellSize = [size = m_options.pageSize](int) { return size; },
                                 .CellAtIndex = m_options.pageAt},
                                {.direction = ScrollView::Axis::Horizontal, .pageSize = m_options.pageSize});
    m_list->SetTouchPriority(OVERLAY_PRIORITY);
    // Offsets run negative to the right: page 3 of width 600 starts at -1200.
    m_list->SetOffset({-m_options.pageSize.width * (m_options.first - 1), 0});
    m_list->OnScroll(owner.Guard([this] { TurnTo(PageInView()); }));
    TurnTo(m_options.first);
}

int Pager::PageInView() const {
    const double x = m_list->Offset().x;
    if (x < m_list->MinOffset().x) return m_options.count;
    // With width 600 and lead 300, offset -300 gives floor(600 / 600) + 1 = 2, so page 2 takes
    // over halfway.
    const int page = static_cast<int>(std::floor((m_options.lead - x) / m_options.pageSize.width)) + 1;
    return std::max(1, std::min(page, m_options.count));
}

void Pager::TurnTo(int page) {
    // m_page starts at 0, so the first page passes this check too.
    if (std::exchange(m_page, page) == page) return;
    m_owner.Member("m_leftArrow")->SetVisible(page != 1);
    m_owner.Member("m_rightArrow")->SetVisible(page == 1 || page != m_options.count);
    m_options.onTurn(page);
}

}  // namespace view::playerview
