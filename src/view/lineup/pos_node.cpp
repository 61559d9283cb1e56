/*
 * Shows one lineup position and turns drags into changes of the lineup. A drag blanks the position
 * but leaves the editor's lineup alone; the change comes when the drag ends, through PutOn in the
 * receiving position or TakeOff in the one it left.
 */
#include "view/lineup/pos_node.h"

#include "message/lineup.h"
#include "model/lineup/lineup_manager.h"
#include "view/lineup/drag_node.h"
#include "view/ranger/ranger_looks.h"
#include "view/ranger/ranger_total_info.h"

namespace view::lineup {

std::shared_ptr<VPosNode> VPosNode::create(int32_t pos, LineupEditor& editor, VDragLayer& dragLayer) {
    auto node = std::make_shared<VPosNode>(pos, editor);
    dragLayer.RegisterDragHandle(*node, [&self = *node] { return self.StartDrag(); });
    dragLayer.RegisterDropHandle(*node->m_nodeDrop, [&self = *node](FloatingNode& dragged) {
        // The cast to a reference throws on any other kind of node, so only a VDragNode may be
        // dropped here.
        return self.Drop(*dynamic_cast<VDragNode&>(dragged).m_Ranger);
    });
    return node;
}

VPosNode::VPosNode(int32_t pos, LineupEditor& editor) : RangerCard(editor, "posbtn.ccbi"), m_nPos(pos) {
    On("OnViewRanger", [this] { ranger::VRangerTotalInfo::Open(m_editor.RangerAt(m_nPos)); });
    if (const int32_t* level = base::Find(FindModel<LineupManager>().m_tOpenTmpl, pos))
        m_labelOpenLv->SetText(ranger::LevelText(*level));
}

void VPosNode::UpdateInfo(const rules::RangerPtr& shown) {
    m_nodeInfo->SetVisible(shown != nullptr);
    ShowRanger(shown);
    const bool isOpen = FindModel<LineupManager>().IsPosOpen(m_nPos);
    m_btnChange->SetEnabled(isOpen);
    m_nodeDisable->SetVisible(!isOpen);
}

VDragLayer::Drag VPosNode::StartDrag() {
    auto head = VDragNode::create(m_editor.RangerAt(m_nPos));
    if (head) UpdateInfo(nullptr);
    return {head, Guard([this](bool dropped, bool accepted) { EndDrag(dropped, accepted); })};
}

// An accepted drag was already dealt with by the receiving handler. One that was dropped but
// refused puts the ranger back on show, and one that was not dropped tries to take it off.
void VPosNode::EndDrag(bool dropped, bool accepted) {
    if (accepted) return;
    // A push during the drag may have left the position without a ranger.
    const rules::RangerPtr standing = m_editor.RangerAt(m_nPos);
    const bool staysEmpty = !dropped && standing && m_editor.TakeOff(*standing, m_nPos);
    if (!staysEmpty) UpdateInfo(standing);
}

bool VPosNode::Drop(const rules::Ranger& dragged) {
    if (!FindModel<LineupManager>().IsPosOpen(m_nPos)) {
        Ui().PopError(GetErrDesc(message::LINEUP_POS_CLOSED));
        return false;
    }
    const rules::RangerPtr standing = m_editor.RangerAt(m_nPos);
    if (standing && standing->m_nID == dragged.m_nID) {
        // StartDrag blanked this position, and EndDrag does nothing after an accepted drop, so the
        // ranger must be drawn again here.
        UpdateInfo(standing);
    } else {
        m_editor.PutOn(dragged, m_nPos);
    }
    return true;
}

}  // namespace view::lineup
