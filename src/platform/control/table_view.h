// A scrolling row or column of cells, of which only those in view exist.
#pragma once

#include <map>

#include "platform/control/scroll_view.h"

namespace platform {

// Indices start at 0.
struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> size;
    // `old` is the cell that the slot holds, perhaps for another index, or null. Refill and return it, or return a new
    // one; null leaves the slot as it is. A cell is placed relative to its slot's bottom-left corner.
    std::function<NodePtr(int index, const NodePtr& old)> cell;
};

class TableView : public ScrollView {
public:
    // Of a column; a row always fills from the left.
    enum class FillOrder { TopDown, BottomUp };

    // Empty until the first Reload.
    TableView(Size viewSize, Axis axis, TableSource source, FillOrder order = FillOrder::TopDown);

    // Asks at once for the count, the sizes and every cell in view. The view keeps its distance from the first cell.
    void Reload();
    // The source must already describe the changed data. An index out of range does nothing.
    void InsertCell(int index);
    void RemoveCell(int index);
    void UpdateCell(int index);

    int Count() const { return static_cast<int>(m_edges.size()) - 1; }
    // Null while the index is out of view.
    NodePtr CellAt(int index) const;
    void SetContentSize(Size size) override;

protected:
    void OnMoved() override { FillView(); }
    bool RestsAtTop() const override { return m_order == FillOrder::TopDown; }

private:
    struct Slot {
        NodePtr node;
        NodePtr cell;
        bool stale = true;
    };

    bool IsRow() const { return GetAxis() == Axis::Horizontal; }
    bool RunsDown() const { return !IsRow() && m_order == FillOrder::TopDown; }
    void MeasureCells();
    // The first index in view, and the one after the last.
    std::pair<int, int> Range() const;
    void FillView();
    bool FillNextSlot();
    Slot TakeSpareSlot();

    TableSource m_source;
    FillOrder m_order;
    // Where each cell begins, and the last one ends, measured from the first.
    std::vector<double> m_edges{0};
    std::map<int, Slot> m_slots;
    std::vector<Slot> m_spareSlots;
    bool m_filling = false;
};

using TableViewPtr = std::shared_ptr<TableView>;

}  // namespace platform
