// The older list: the container of a layout's scroll view, which builds and keeps every cell. For short lists.
#pragma once

#include "view/common/new_table_view.h"

namespace view {

class OldTableView : public Layer {
public:
    // Numbered unlike the recycling list's. Anything but TOPDOWN fills from the bottom.
    enum class FILLORDER { TOPDOWN = 1, BOTTOMUP = 2 };

    // Becomes the container of `scrollView`. It has no cells until they are inserted.
    static std::shared_ptr<OldTableView> Init(DataSource source, ScrollView& scrollView,
                                              ScrollView::Axis direction = ScrollView::Axis::Vertical,
                                              FILLORDER fillOrder = FILLORDER::TOPDOWN);
    OldTableView(DataSource source, ScrollView& scrollView, FILLORDER fillOrder);

    // Indices start at 1. The data source must already describe the changed data.
    void InsertCellAtIndex(int index);
    void RemoveCellAtIndex(int index);
    void UpdateCellAtIndex(int index);
    void Clear();

    void UpdateContentSize();
    Point OffsetFromIndex(int index) const;
    void SetIndexForCell(int index, Node& cell) const;
    void relocateContainer();

private:
    bool IsRow() const { return m_ScrollView.GetAxis() == ScrollView::Axis::Horizontal; }
    // Of the cells `first` to `last` laid end to end.
    double Length(int first, int last) const;
    NodePtr BuildCell(int index) const;
    void PlaceCells();

    DataSource m_dataSource;
    ScrollView& m_ScrollView;
    FILLORDER m_fillOrder;
    std::vector<NodePtr> m_CellUsed;
};

}  // namespace view
