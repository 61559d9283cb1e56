/*
 * Lets screens that count cells from 1 drive a platform table that counts from 0. Over sizes and
 * places a list by its placeholder, hands it to a parent and then loads the cells. Separately,
 * EnableScrollBar turns a view's scroll offset into a place on the thumb's track.
 */
#include "view/common/new_table_view.h"

namespace view {
namespace {

// Copies the callbacks, so `source` itself may go away afterwards. When the table asks for cell 0,
// the caller is asked for cell 1.
TableSource FromZero(const DataSource& source) {
    return {
        .count = source.NumberOfCells,
        .size = [size = source.CellSize](int index) { return size(index + 1); },
        .cell = [cell = source.CellAtIndex](int index, const NodePtr& old) { return cell(index + 1, old); },
    };
}

}  // namespace

void EnableScrollBar(ScrollView& scrollView, NodePtr thumb, double minOffset, double maxOffset) {
    scrollView.OnScroll([&scrollView, thumb = std::move(thumb), minOffset, maxOffset] {
        const Point travelled = scrollView.Offset() - scrollView.MinOffset();
        const Point range = scrollView.MaxOffset() - scrollView.MinOffset();
        if (scrollView.GetAxis() == ScrollView::Axis::Horizontal) {
            const double share = range.x == 0 ? 1 : std::clamp(travelled.x / range.x, 0.0, 1.0);
            // The ends are swapped against the vertical case: on a track from 0 to 200, a quarter
            // of the range gives 150. A zero range counts as fully travelled, which avoids
            // dividing by it.
            thumb->SetX(std::lerp(maxOffset, minOffset, share));
        } else {
            thumb->SetY(std::lerp(minOffset, maxOffset, std::clamp(base::Ratio(travelled.y, range.y), 0.0, 1.0)));
        }
    });
}

NewTableView::NewTableView(const DataSource& source, Size viewSize, const Options& options)
    : platform::TableView(viewSize, options.direction, FromZero(source), options.fillOrder) {
    if (options.pageSize) SetPageSize(*options.pageSize);
    SetTouchPriority(SCROLL_PRIORITY);
}

NewTableViewPtr NewTableView::Over(const Node& placeholder, const DataSource& source, const Options& options,
                                   const ListPlacement& placement) {
    auto list = std::make_shared<NewTableView>(source, placeholder.ContentSize(), options);
    list->SetPosition(placeholder.Position());
    Node* parent = placement.parent ? placement.parent : placeholder.Parent();
    base::Require(parent, "parent of a list's placeholder").AddChild(list, placement.z, placement.tag);
    list->Reload();
    return list;
}

}  // namespace view
