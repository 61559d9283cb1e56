/*
 * Fills the drawer's entries and lets their rangers be dragged out. A row hands one ranger to each
 * of its two entries, and an entry without one hides its picture and its view button. While a drag
 * from an entry runs, the entry is dimmed and the list takes no touches, until the drag's end
 * callback undoes both.
 */
#include "view/lineup/list_node.h"

#include "model/ranger/ranger_manager.h"
#include "view/lineup/drag_node.h"
#include "view/ranger/ranger_total_info.h"

namespace view::lineup {
namespace {

constexpr int DRAGGED_OPACITY = 100;

}  // namespace

VInfoNode::VInfoNode(LineupEditor& editor, VDragLayer& dragLayer, Layer& list)
    : RangerCard(editor, "selectnode.ccbi"), m_list(list) {
    On("OnViewRanger", [this] { ranger::VRangerTotalInfo::Open(m_Ranger); });
    m_sprNode->SetCascadeOpacity(true);
    dragLayer.RegisterDragHandle(*m_sprNode, [this] { return StartDrag(); });
}

void VInfoNode::UpdateInfo(rules::RangerPtr shown, rules::TERRAIN_TYPE terrain) {
    m_Ranger = std::move(shown);
    m_sprNode->SetVisible(m_Ranger != nullptr);
    m_menuViewRanger->SetVisible(m_Ranger != nullptr);
    ShowRanger(m_Ranger);
    if (m_Ranger) m_labelPower->SetNumber(FindModel<RangerManager>().GetTerrainPower(*m_Ranger, terrain));
}

// SetDragged(true) waits for a head, so that a drag which cannot start leaves the list scrollable.
VDragLayer::Drag VInfoNode::StartDrag() {
    auto head = VDragNode::create(m_Ranger);
    if (head) SetDragged(true);
    return {head, Guard([this](bool /*dropped*/, bool /*accepted*/) { SetDragged(false); })};
}

void VInfoNode::SetDragged(bool dragged) {
    m_sprNode->SetOpacity(dragged ? DRAGGED_OPACITY : 255);
    m_list.SetTouchEnabled(!dragged);
    // UpdateInfo may empty the entry during a drag, so the button returns only with a ranger.
    m_menuViewRanger->SetVisible(!dragged && m_Ranger);
}

VListNode::VListNode(LineupEditor& editor, VDragLayer& dragLayer, Layer& list)
    : m_left(Add<VInfoNode>(editor, dragLayer, list)), m_right(Add<VInfoNode>(editor, dragLayer, list)) {
    m_right->SetX(SIZE.width / 2);
}

void VListNode::Update(rules::RangerPtr left, rules::RangerPtr right, rules::TERRAIN_TYPE terrain) {
    m_left->UpdateInfo(std::move(left), terrain);
    m_right->UpdateInfo(std::move(right), terrain);
}

}  // namespace view::lineup
