// One position of the lineup: drags start from it and end on it.
#pragma once

#include "view/core/prelude.h"
#include "view/lineup/drag_layer.h"
#include "view/lineup/ranger_card.h"

namespace view::lineup {

class VPosNode : public RangerCard {
public:
    static std::shared_ptr<VPosNode> create(int32_t pos, LineupEditor& editor, VDragLayer& dragLayer);
    VPosNode(int32_t pos, LineupEditor& editor);

    void UpdateInfo(const rules::RangerPtr& shown);

private:
    VDragLayer::Drag StartDrag();
    void EndDrag(bool dropped, bool accepted);
    bool Drop(const rules::Ranger& dragged);

    const int32_t m_nPos;
    OUTLET(Node, m_nodeInfo);
    OUTLET(MenuItem, m_btnChange);
    OUTLET(Node, m_nodeDisable);
    OUTLET(Label, m_labelOpenLv);
    OUTLET(Node, m_nodeDrop);
};

}  // namespace view::lineup
