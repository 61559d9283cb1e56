#include "view/treasure/treasure_select.h"

#include "view/treasure/treasure_list.h"

namespace view::treasure {

// The hub's layout, with its second tab hidden.
NodePtr VTreasureSelect::create() {
    m_rangerId = curNotifyParam().Int64(1);
    // Its only tab on show is the chosen one, which cannot be pressed.
    On("OnClickTab", [this](int tag) { m_tabs.Choose(tag); });
    NodePtr root = LoadLayout("ccb/treasure/treasuremain.ccbi");
    m_ChildNode
        ->Add<VTreasureList>(
            MODE::SELECT, std::nullopt, [this] { OnReturn(); }, m_rangerId)
        ->SetTag(1);
    m_tabs.Gate([](int tag) { return tag == 1; });
    m_labelTab->Child<Label>(1).SetText("宝物");
    m_tabs.Choose(1);
    return root;
}

}  // namespace view::treasure
