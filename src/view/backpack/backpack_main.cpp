#include "view/backpack/backpack_main.h"

#include "view/backpack/item_list.h"

namespace view::backpack {
namespace {

constexpr int kTabs = 4;

}  // namespace

NodePtr VBackpackmain::create() {
    const int tab = curNotifyParam().Int(1, 1);
    On("OnClickTab", [this](int nTag) { m_tabs.Choose(nTag); });
    NodePtr root = LoadLayout("ccb/backpack/backpackmain.ccbi");
    for (int tag = 1; tag <= kTabs; ++tag) m_viewnod->Add<VItemList>(tag)->SetTag(tag);
    m_tabs.Choose(tab);
    return root;
}

// Whatever screen follows, so that the way back from an item's source city leads to the same tab.
void VBackpackmain::clear() {
    AddReturnView(NOTIFY_TAG::BACKPACK_OPEN, m_tabs.Chosen());
}

}  // namespace view::backpack
