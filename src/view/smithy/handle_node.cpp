/*
 * Shows a card with the button of the piece's next step and leads to the screen for that step.
 * UpdateInfo may be called again with another piece, and the buttons act on the one shown last.
 */
#include "view/smithy/handle_node.h"

#include "model/item/equipment_manager.h"
#include "view/core/view_manager.h"
#include "view/smithy/detail_info.h"

namespace view::smithy {
namespace {

// Both the tags of the menu's items and the tab numbers sent to the next screen, so they must stay
// equal to VSmithyHandle::TAB.
enum Button { REFINE = 1, REBUILD = 2 };

}  // namespace

VSmithyHandleNode::VSmithyHandleNode(rules::EquipmentPtr piece, const int& currentTab) : m_currentTab(currentTab) {
    On("OnRefine", [this] { LeaveFor(REFINE); });
    On("OnRebuild", [this] { LeaveFor(REBUILD); });
    On("OnDetail", [this] {
        if (ShowsPiece()) VSmithyDetailInfo::Open({.item = m_equipment, .num = 1});
    });
    AddLayout("ccb/smithy/handlenode.ccbi");
    m_handleMenu->SetTouchPriority(TOUCH_PRIORITY + 1);
    UpdateInfo(std::move(piece));
}

void VSmithyHandleNode::UpdateInfo(rules::EquipmentPtr piece) {
    const bool isPiece = ShowPiece(std::move(piece));
    m_handleNode->SetVisible(isPiece);
    if (!isPiece) return;
    // At most one of the two buttons shows; any other step hides both.
    const rules::GROW_STEP step = EquipmentManager::GetEquipGrowStep(*m_equipment);
    m_handleMenu->Item(REFINE).SetVisible(step == rules::GROW_STEP::REFINE);
    m_handleMenu->Item(REBUILD).SetVisible(step == rules::GROW_STEP::REBUILD);
}

void VSmithyHandleNode::LeaveFor(int handleTab) {
    if (!ShowsPiece()) return;
    AddReturnView(NOTIFY_TAG::SMITHY_MAIN_OPEN, m_currentTab);
    AddNotification(NOTIFY_TAG::SMITHY_HANDLE_OPEN, handleTab, m_equipment);
}

}  // namespace view::smithy
