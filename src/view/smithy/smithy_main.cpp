/*
 * Shows the player's equipment on tabs whose lists are built when first needed. m_toRebuild holds
 * the tabs whose list is out of date: all of them at the start and after an update notification. A
 * click takes its tab out of the set and refreshes it if it was there. The cells read itemList, so
 * that is filled again before a table is built or reloaded.
 */
#include "view/smithy/smithy_main.h"

#include "model/item/equipment_manager.h"
#include "view/common/new_table_view.h"
#include "view/smithy/handle_node.h"

namespace view::smithy {
namespace {

constexpr Size kCellSize{236, 441};
constexpr double kThumbLeft = 150;
constexpr double kThumbRight = 820;

// Any tab other than ARMOUR gets the weapon filter.
int32_t FilterOf(int tab) {
    return tab == VSmithyMain::ARMOUR ? EquipmentManager::FILTER_TYPE::ARMOR : EquipmentManager::FILTER_TYPE::WEAPON;
}

}  // namespace

rules::EquipmentList VSmithyMain::TabList(int tab) {
    return FindModel<EquipmentManager>().GetEquipmentList(FilterOf(tab), true, 0);
}

NodePtr VSmithyMain::create() {
    m_currentTab = curNotifyParam().Int(1, WEAPON);
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/smithy/smithymain.ccbi");
    for (const MenuItemPtr& tab : m_menuTab->Items()) m_toRebuild.insert(tab->Tag());
    Listen(NOTIFY_TAG::SMITHY_MAININFO_UPDATE, [this] {
        for (const MenuItemPtr& tab : m_menuTab->Items()) m_toRebuild.insert(tab->Tag());
        OnCreatePageView(m_currentTab);
    });
    // Going through the click handler builds the opening tab's list and marks the tab as chosen.
    // The set must be filled by then, or no list would be built.
    OnClickTab(m_currentTab);
    return root;
}

void VSmithyMain::OnClickTab(int tag) {
    m_currentTab = tag;
    // The first click on tab 2 erases one entry and builds the list; a second click erases none
    // and just switches to it.
    if (m_toRebuild.erase(tag) > 0) OnCreatePageView(tag);
    m_tabs.Choose(tag);
}

void VSmithyMain::OnCreatePageView(int tag) {
    m_currentTab = tag;
    itemList[tag] = TabList(tag);
    // An existing table finds the new pieces through its captured tag, so a reload is enough.
    if (const auto list = m_listNode->ChildByTag<NewTableView>(tag)) return list->Reload();

    const DataSource cards{
        .NumberOfCells = [this, tag] { return static_cast<int>(itemList[tag].size()); },
        .CellSize = [](int) { return kCellSize; },
        .CellAtIndex = [this, tag](int index, const NodePtr& oldCell) -> NodePtr {
            // Cells are counted from 1 and the vector from 0, so cell 1 shows the first piece.
            const rules::EquipmentPtr& piece = itemList[tag].at(index - 1);
            return RefillCell<VSmithyHandleNode>(
                oldCell, [&](VSmithyHandleNode& card) { card.UpdateInfo(piece); }, piece, m_currentTab);
        },
    };
    // The holder stands where the scroll area's parent does.
    const auto list =
        NewTableView::Over(*m_layerScroll, cards, {.direction = ScrollView::Axis::Horizontal, .pageSize = kCellSize},
                           {.parent = &*m_listNode, .tag = tag});
    EnableScrollBar(*list, m_sprScrollBarItem.Get(), kThumbLeft, kThumbRight);
}

}  // namespace view::smithy
