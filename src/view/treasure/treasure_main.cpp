/*
 * Fills both tabs of the hub with their own card lists, then shows the tab asked for.
 */
#include "view/treasure/treasure_main.h"

#include "view/treasure/treasure_list.h"

namespace view::treasure {

NodePtr VTreasureMain::create() {
    const Params params = curNotifyParam();
    const int tab = params.Int(1, GROWN);
    const std::optional<Point> offset = params.FindPoint(2);
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/treasure/treasuremain.ccbi");
    // One number serves as tab, page tag and card mode, so TAB and MODE must keep equal values.
    // Only the list of the opening tab gets the saved offset.
    for (const int page : {GROWN, RECASTING}) {
        const auto list = m_ChildNode->Add<VTreasureList>(MODE(page), page == tab ? offset : std::nullopt);
        list->SetTag(page);
    }
    OnClickTab(tab);
    return root;
}

void VTreasureMain::OnClickTab(int tag) {
    m_tabs.Choose(tag);
}

}  // namespace view::treasure
