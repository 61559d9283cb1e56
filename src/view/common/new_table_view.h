// The recycling list that nearly every screen uses: only the cells in view exist. Indices start at 1.
#pragma once

#include "view/core/prelude.h"

namespace view {

struct DataSource {
    std::function<int()> NumberOfCells;
    std::function<Size(int index)> CellSize;
    // `oldCell` is what the slot holds now, perhaps for another index, or null. Refill and return it, or build anew.
    std::function<NodePtr(int index, const NodePtr& oldCell)> CellAtIndex;
};

// The slot's old cell when it is a T, otherwise a new T: for a cell that is built empty and filled after.
template <typename T, typename... Args>
std::shared_ptr<T> ReuseCell(const NodePtr& oldCell, Args&&... args) {
    const auto cell = std::dynamic_pointer_cast<T>(oldCell);
    return cell ? cell : std::make_shared<T>(std::forward<Args>(args)...);
}

// For a cell that is built from its data: the slot's old cell, when it is a T, given to `refill`; otherwise a new T
// built from `args`.
template <typename T, typename Refill, typename... Args>
std::shared_ptr<T> RefillCell(const NodePtr& oldCell, Refill&& refill, Args&&... args) {
    if (auto cell = std::dynamic_pointer_cast<T>(oldCell)) {
        std::forward<Refill>(refill)(*cell);
        return cell;
    }
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// Makes `thumb` follow the view between the two ends of its track, given in its parent's space.
void EnableScrollBar(ScrollView& scrollView, NodePtr thumb, double minOffset, double maxOffset);

// Where a list laid over a placeholder goes: by default to the placeholder's parent, at z 0 and without a tag.
struct ListPlacement {
    Node* parent = nullptr;
    int z = 0;
    int tag = kNoTag;
};

class NewTableView : public platform::TableView {
public:
    struct Options {
        Axis direction = Axis::Vertical;
        FillOrder fillOrder = FillOrder::TopDown;
        std::optional<Size> pageSize;
    };

    // Empty until Reload.
    NewTableView(const DataSource& source, Size viewSize, const Options& options);

    // Lays a filled list over `placeholder`, a layout's scroll view that gives its place and size. Another parent
    // takes the placeholder's position as its own.
    static std::shared_ptr<NewTableView> Over(const Node& placeholder, const DataSource& source, const Options& options,
                                              const ListPlacement& placement = {});
    static std::shared_ptr<NewTableView> Over(const Node& placeholder, const DataSource& source,
                                              Axis direction = Axis::Vertical) {
        return Over(placeholder, source, {.direction = direction});
    }

    // The data source must already describe the changed data.
    void InsertCellAtIndex(int index) { InsertCell(index - 1); }
    void RemoveCellAtIndex(int index) { RemoveCell(index - 1); }
    void UpdateCellAtIndex(int index) { UpdateCell(index - 1); }
};

using NewTableViewPtr = std::shared_ptr<NewTableView>;

}  // namespace view
