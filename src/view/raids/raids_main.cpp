/*
 * Turns the numbered drops of a wipe-out into a plain list and shows it as a scrolling table in a
 * popup. The popup owns the list, and the table asks it for the count, the size and the content of
 * each row through callbacks.
 */
#include "view/raids/raids_main.h"

#include <algorithm>

#include "view/common/new_table_view.h"
#include "view/raids/raids_node.h"

namespace view::raids {
namespace {

// That of the campaign's menus, which the popup beats by lying on top.
constexpr int PRIORITY = SCROLL_PRIORITY - 1;

}  // namespace

void VRaidsMain::Open(const rules::SweepDrops& dropItemList) {
    Sweeps sweeps;
    for (int32_t number = 1; dropItemList.contains(number); ++number) sweeps.push_back(dropItemList.at(number));
    if (!sweeps.empty()) CurScene().Add<VRaidsMain>(std::move(sweeps));
}

VRaidsMain::VRaidsMain(Sweeps sweeps)
    : RaidPopup("ccb/raids/raidsmain.ccbi", PRIORITY, PRIORITY - 1), m_sweeps(std::move(sweeps)) {
    // Cells are numbered from 1 and m_sweeps from 0, hence the minus one. The callbacks capture
    // this, so they are valid only while the popup lives.
    const DataSource source{
        .NumberOfCells = [this] { return static_cast<int>(m_sweeps.size()); },
        .CellSize = [this](int number) { return VRaidsNode::SizeFor(m_sweeps[number - 1]); },
        .CellAtIndex =
            [this](int number, const NodePtr& oldCell) {
                auto row = ReuseCell<VRaidsNode>(oldCell);
                row->UpdateInfo(number, m_sweeps[number - 1]);
                return row;
            },
    };
    NewTableView::Over(*scroll_selectlist, source)->SetTouchPriority(PRIORITY);
    if (IsListShort()) scroll_selectlist->Parent()->Add<Layer>()->SwallowTouches(PRIORITY);
}

bool VRaidsMain::IsListShort() const {
    // Two sweeps of five drops are short, with one icon row each; a single sweep of six is not, as
    // it needs two rows.
    return m_sweeps.size() < 3 &&
           std::ranges::all_of(m_sweeps, [](const auto& drops) { return VRaidsNode::IconRows(drops) < 2; });
}

}  // namespace view::raids
