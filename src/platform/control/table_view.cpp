/*
 * Fills slots only for the cells that cross the view, and passes the nodes and cells of those that
 * leave it on to those that come in. MeasureCells turns the source's sizes into running edges,
 * Range searches these for the indices in view, and FillView calls FillNextSlot until no slot
 * there is missing or stale. A change of count or size takes effect only through Reload, since
 * ranges and positions are worked out from the edges and not from the source.
 */
#include "platform/control/table_view.h"

#include "base/lookup.h"

namespace platform {

TableView::TableView(Size viewSize, Axis axis, TableSource source, FillOrder order)
    : ScrollView(viewSize, axis), m_source(std::move(source)), m_order(order) {
    if (RunsDown()) Container()->SetY(viewSize.height);
}

void TableView::Reload() {
    const double oldLength = m_edges.back();
    MeasureCells();
    for (auto& [index, slot] : m_slots) slot.stale = true;

    const double growth = m_edges.back() - oldLength;
    if (growth == 0) return FillView();
    // A top-down column hangs from the container's top, so growth lifts its first cell and the
    // offset drops by as much to hold it still. Going from 3 cells of 100 to 4 lifts cell 0 from y
    // 200 to 300, and the offset falls by 100 before clamping.
    ShiftBy(Clamp(Offset() - Point{0, RunsDown() ? growth : 0}) - Offset());
}

void TableView::MeasureCells() {
    std::vector<double> edges{0};
    for (int index = 0, count = m_source.count(); index < count; ++index) {
        const Size size = m_source.size(index);
        edges.push_back(edges.back() + std::max(0.0, IsRow() ? size.width : size.height));
    }
    // Replaced only now, so that a throw from the source leaves the old edges whole. Negative
    // sizes counted as 0 above, which keeps the edges sorted for the searches in Range.
    m_edges = std::move(edges);
    SetContainerSize(IsRow() ? Size{m_edges.back(), ViewSize().height} : Size{ViewSize().width, m_edges.back()});
}

void TableView::InsertCell(int index) {
    if (index >= 0 && index < m_source.count()) Reload();
}

void TableView::RemoveCell(int index) {
    // Checked against the old, measured count, because the source has already dropped the cell.
    if (index >= 0 && index < Count()) Reload();
}

void TableView::UpdateCell(int index) {
    if (Slot* slot = base::Find(m_slots, index)) slot->stale = true;
    FillView();
}

NodePtr TableView::CellAt(int index) const {
    const Slot* slot = base::Find(m_slots, index);
    return slot ? slot->cell : nullptr;
}

void TableView::SetContentSize(Size size) {
    ScrollView::SetContentSize(size);
    FillView();
}

std::pair<int, int> TableView::Range() const {
    const double extent = IsRow() ? ViewSize().width : ViewSize().height;
    const double start = IsRow() ? -Offset().x : RunsDown() ? Offset().y - MinOffset().y : -Offset().y;
    // With edges 0, 100, 200, 300, a start of 100 and an extent of 150, the first end past 100 is
    // that of cell 1 and no cell begins at 250 or later, which gives {1, 3}.
    const auto first = std::upper_bound(m_edges.begin() + 1, m_edges.end(), start) - (m_edges.begin() + 1);
    const auto end = std::lower_bound(m_edges.begin(), m_edges.end() - 1, start + extent) - m_edges.begin();
    return {first, extent > 0 ? end : first};
}

// The source may scroll or reload the table while it makes a cell; the loop then picks up what that changed.
void TableView::FillView() {
    if (std::exchange(m_filling, true)) return;
    try {
        while (FillNextSlot()) {
        }
    } catch (...) {
        m_filling = false;
        throw;
    }
    m_filling = false;
}

bool TableView::FillNextSlot() {
    const auto [first, end] = Range();
    for (auto entry = m_slots.begin(); entry != m_slots.end();) {
        if (entry->first >= first && entry->first < end) {
            ++entry;
            continue;
        }
        entry->second.node->Detach();
        m_spareSlots.push_back(std::move(entry->second));
        entry = m_slots.erase(entry);
    }

    // Data that has shrunk since the last reload is not asked for what it no longer has.
    for (int index = first; index < end; ++index) {
        const Slot* filled = base::Find(m_slots, index);
        if (filled && !filled->stale) continue;
        if (index >= m_source.count()) break;
        Slot& slot = filled ? m_slots[index] : m_slots[index] = TakeSpareSlot();
        // Cleared before the source is asked, so that a Reload from inside that call marks the
        // slot stale again and the loop refills it.
        slot.stale = false;
        slot.node->SetPosition(IsRow()      ? Point{m_edges[index], 0}
                               : RunsDown() ? Point{0, m_edges.back() - m_edges[index + 1]}
                                            : Point{0, m_edges[index]});
        if (!filled) Container()->AddChild(slot.node, index);

        const NodePtr cell = m_source.cell(index, slot.cell);
        if (cell && cell != slot.cell) {
            slot.node->AddChild(cell);
            const NodePtr old = std::exchange(slot.cell, cell);
            // The source may have moved the old cell to another parent, and then it is not this
            // slot's to detach.
            if (old && old->Parent() == slot.node.get()) old->Detach();
        }
        return true;
    }
    return false;
}

TableView::Slot TableView::TakeSpareSlot() {
    if (m_spareSlots.empty()) return {std::make_shared<Node>()};
    Slot slot = std::move(m_spareSlots.back());
    m_spareSlots.pop_back();
    return slot;
}

}  // namespace platform
