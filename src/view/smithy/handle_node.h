// A card of the smithy's main screen: a piece, and the button of its next step, strengthening or refining.
#pragma once

#include "view/smithy/equip_card.h"

namespace view::smithy {

class VSmithyHandleNode : public EquipCard {
public:
    // `currentTab` is the screen's, which the way back reopens.
    VSmithyHandleNode(rules::EquipmentPtr piece, const int& currentTab);

    void UpdateInfo(rules::EquipmentPtr piece);

private:
    void LeaveFor(int handleTab);

    const int& m_currentTab;

    OUTLET(Node, m_handleNode);
    OUTLET(Menu, m_handleMenu);
};

}  // namespace view::smithy
