/*
 * Keeps a list's cells as children of a scroll view's container and places each by summing the
 * sizes of the cells beside it. A cell's offset in m_CellUsed, plus one, is its index, while
 * counts and sizes come from the data source, so both must describe the same list. Inserting and
 * removing change the vector, place the cells again and then measure the content.
 */
#include "view/common/old_table_view.h"

namespace view {

std::shared_ptr<OldTableView> OldTableView::Init(DataSource source, ScrollView& scrollView, ScrollView::Axis direction,
                                                 FILLORDER fillOrder) {
    auto list = std::make_shared<OldTableView>(std::move(source), scrollView, fillOrder);
    scrollView.SetTouchPriority(SCROLL_PRIORITY);
    scrollView.SetContainer(list);
    scrollView.SetAxis(direction);
    return list;
}

OldTableView::OldTableView(DataSource source, ScrollView& scrollView, FILLORDER fillOrder)
    : m_dataSource(std::move(source)), m_ScrollView(scrollView), m_fillOrder(fillOrder) {
    SetContentSize({});
    HandleTouches({.priority = TOUCH_PRIORITY, .swallows = true, .covers = [this](Point point) {
                       return m_ScrollView.Contains(point);
                   }});
}

void OldTableView::InsertCellAtIndex(int index) {
    const NodePtr cell = BuildCell(index);
    AddChild(cell);
    // An index past either end is held to it: with three cells, 9 becomes offset 3 and appends.
    m_CellUsed.insert(m_CellUsed.begin() + std::clamp<ptrdiff_t>(index - 1, 0, std::ssize(m_CellUsed)), cell);
    PlaceCells();
    UpdateContentSize();
}

void OldTableView::RemoveCellAtIndex(int index) {
    if (const NodePtr* cell = base::At(m_CellUsed, index)) {
        // Detached before the erase, because `cell` points into the vector and would no longer
        // refer to this cell.
        RemoveChild(*cell);
        m_CellUsed.erase(m_CellUsed.begin() + index - 1);
        PlaceCells();
    }
    UpdateContentSize();
}

// Replaces one cell in its slot. The other cells and the content size are left alone, so the new
// cell should be as large as the old one.
void OldTableView::UpdateCellAtIndex(int index) {
    NodePtr* cell = base::At(m_CellUsed, index);
    if (!cell) return;
    RemoveChild(*cell);
    *cell = BuildCell(index);
    SetIndexForCell(index, **cell);
    AddChild(*cell);
}

void OldTableView::Clear() {
    m_CellUsed.clear();
    RemoveAllChildren();
    // Measures what the data source reports, not the emptied vector, so the source should be empty
    // by now too.
    UpdateContentSize();
}

void OldTableView::UpdateContentSize() {
    const double length = Length(1, m_dataSource.NumberOfCells());
    const Size view = m_ScrollView.ViewSize();
    if (!IsRow() && m_fillOrder == FILLORDER::TOPDOWN) relocateContainer();
    m_ScrollView.SetContainerSize(IsRow() ? Size{length, view.height} : Size{view.width, length});
}

Point OldTableView::OffsetFromIndex(int index) const {
    if (IsRow()) return {Length(1, index - 1), 0};
    // A top-down cell stands on the cells after it: heights 10, 20 and 30 give 50, 30 and 0. From
    // the bottom up they give 0, 10 and 30.
    return {0,
            m_fillOrder == FILLORDER::TOPDOWN ? Length(index + 1, m_dataSource.NumberOfCells()) : Length(1, index - 1)};
}

void OldTableView::SetIndexForCell(int index, Node& cell) const {
    cell.SetAnchor({});
    cell.SetPosition(OffsetFromIndex(index));
    cell.SetZ(m_dataSource.NumberOfCells() - index);
}

void OldTableView::relocateContainer() {
    const Point offset = m_ScrollView.Offset();
    const double lowest = m_ScrollView.MinOffset().y;
    const double highest = m_ScrollView.MaxOffset().y;
    // std::clamp needs ordered bounds, so when the limits meet or cross the lowest offset is
    // taken.
    m_ScrollView.SetOffset({offset.x, lowest < highest ? std::clamp(offset.y, lowest, highest) : lowest});
}

double OldTableView::Length(int first, int last) const {
    double length = 0;
    // Asks for each size anew and yields 0 when `last` is below `first`. Placing a whole list
    // therefore costs a number of calls that grows with the square of its length.
    for (int index = first; index <= last; ++index) {
        const Size size = m_dataSource.CellSize(index);
        length += IsRow() ? size.width : size.height;
    }
    return length;
}

NodePtr OldTableView::BuildCell(int index) const {
    NodePtr cell = m_dataSource.CellAtIndex(index, nullptr);
    if (!cell) base::Raise("cell must be non nil!!!");
    return cell;
}

void OldTableView::PlaceCells() {
    int index = 0;
    for (const NodePtr& cell : m_CellUsed) SetIndexForCell(++index, *cell);
}

}  // namespace view
