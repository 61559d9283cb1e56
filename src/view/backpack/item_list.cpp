/*
 * Shows one bag tab as a scrolling table whose callbacks read m_rows, a list of item rows. The tag
 * given at construction selects the tab, and each backpack update fetches it again.
 */
#include "view/backpack/item_list.h"

#include "model/item/item_manager.h"
#include "view/backpack/backpack_node.h"

namespace view::backpack {
namespace {

constexpr Size kViewSize{926, 460};
constexpr Size kRowSize{926, 113};

}  // namespace

VItemList::VItemList(int tag) {
    const DataSource rows{
        .NumberOfCells = [this] { return static_cast<int>(m_rows.size()); },
        .CellSize = [](int) { return kRowSize; },
        .CellAtIndex =
            [this](int index, const NodePtr& oldCell) {
                auto cell = ReuseCell<VBackpackNode>(oldCell);
                // The table counts cells from 1, the vector from 0.
                cell->Update(m_rows.at(index - 1));
                return cell;
            },
    };
    m_list = Add<NewTableView>(rows, kViewSize, NewTableView::Options{});
    Reload(tag);
    Listen(NOTIFY_TAG::BACKPACK_UPDATE, [this, tag] { Reload(tag); });
}

void VItemList::Reload(int tag) {
    // The rows come first, because reloading the table reads their count and contents.
    m_rows = FindModel<ItemManager>().GetBagItemList(tag);
    m_list->Reload();
}

}  // namespace view::backpack
