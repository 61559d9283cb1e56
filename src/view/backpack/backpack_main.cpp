#include "view/backpack/backpack_main.h"

#include "view/backpack/item_list.h"
#include "view/common/label_colors.h"

namespace view::backpack {
namespace {

constexpr int kTabs = 4;
constexpr Color kChosenStroke{0x8f, 0x61, 0x15};
constexpr Color kIdleFill{0xb5, 0xb5, 0xb5};

}  // namespace

NodePtr VBackpackmain::create() {
    const int tab = curNotifyParam().Int(1, 1);
    On("OnClickTab", [this](int nTag) { OnClickTab(nTag); });
    NodePtr root = LoadLayout("ccb/backpack/backpackmain.ccbi");
    for (int tag = 1; tag <= kTabs; ++tag) m_viewnod->Add<VItemList>(tag)->SetTag(tag);
    OnClickTab(tab);
    return root;
}

// Whatever screen follows, so that the way back from an item's source city leads to the same tab.
void VBackpackmain::clear() {
    AddReturnView(NOTIFY_TAG::BACKPACK_OPEN, openTab);
}

void VBackpackmain::OnClickTab(int nTag) {
    openTab = nTag;
    for (int tag = 1; tag <= kTabs; ++tag) {
        const bool isChosen = tag == nTag;
        m_viewnod->ChildByTag(tag)->SetVisible(isChosen);
        m_menuTab->Item(tag).SetEnabled(!isChosen);
        SetColors(m_labelTab->Child<Label>(tag), isChosen ? kWhite : kIdleFill, kChosenStroke, isChosen ? 4 : 0);
    }
}

}  // namespace view::backpack
