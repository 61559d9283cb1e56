/*
 * Fills the dragged head once, from the ranger it is made with; after that only the highlight
 * changes, hidden here until ReadyToDrop reports a target under the finger.
 */
#include "view/lineup/drag_node.h"

#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"

namespace view::lineup {

std::shared_ptr<VDragNode> VDragNode::create(const rules::RangerPtr& ranger) {
    return ranger ? std::make_shared<VDragNode>(ranger) : nullptr;
}

VDragNode::VDragNode(rules::RangerPtr ranger) : m_Ranger(std::move(ranger)) {
    AddLayout("ccb/lineup/dragnode.ccbi");
    ranger::ShowHead(*m_sprHead, m_Ranger->m_tTmpl);
    m_labelLevel->SetText(ranger::LevelText(m_Ranger->m_nLevel));
    m_sprHighlight->SetVisible(false);
}

}  // namespace view::lineup
