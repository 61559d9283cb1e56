// A row of the drawer, and the two entries side by side in it, from which rangers are dragged.
#pragma once

#include "view/core/prelude.h"
#include "view/lineup/drag_layer.h"
#include "view/lineup/ranger_card.h"

namespace view::lineup {

class VInfoNode : public RangerCard {
public:
    VInfoNode(LineupEditor& editor, VDragLayer& dragLayer, Layer& list);

    void UpdateInfo(rules::RangerPtr shown, rules::TERRAIN_TYPE terrain);

private:
    VDragLayer::Drag StartDrag();
    void SetDragged(bool dragged);

    Layer& m_list;
    rules::RangerPtr m_Ranger;
    OUTLET(Node, m_sprNode);
    OUTLET(Label, m_labelPower);
    OUTLET(Node, m_menuViewRanger);
};

class VListNode : public Node {
public:
    static constexpr base::Size SIZE{494, 85};

    VListNode(LineupEditor& editor, VDragLayer& dragLayer, Layer& list);

    void Update(rules::RangerPtr left, rules::RangerPtr right, rules::TERRAIN_TYPE terrain);

private:
    std::shared_ptr<VInfoNode> m_left;
    std::shared_ptr<VInfoNode> m_right;
};

}  // namespace view::lineup
