// What every card of a piece of equipment shows: name, tier, attribute, professions and wearer, or an empty card.
#pragma once

#include "rules/item/item.h"
#include "view/core/widget.h"

namespace view::smithy {

// "虎头刀+3": the star only when it is above 0.
std::string PieceName(const rules::Equipment& piece);

// The layout of a card, which its class loads after binding its callbacks, has these members.
class EquipCard : public Widget {
protected:
    // Gives whether it is a real piece; a placeholder or null shows the empty card.
    bool ShowPiece(rules::EquipmentPtr piece);
    bool ShowsPiece() const { return m_equipment && m_equipment->m_nID != 0; }

    rules::EquipmentPtr m_equipment;

    OUTLET(Node, m_nullIcon);
    OUTLET(Node, m_infoNode);
    OUTLET(Label, m_labelEquipName);
    OUTLET(Sprite, m_sprIcon);
    OUTLET(Label, m_labelEquipType);
    OUTLET(Label, m_labelAttrType);
    OUTLET(Label, m_labelAttrValue);
    OUTLET(Label, m_labelProfession);
    OUTLET(Node, m_ownerNode);
};

// The wearer's name on the child with tag 1 of `owner`, which shows only for a worn piece or treasure. A wearer that
// the player does not have leaves the label as it is.
void ShowWearer(Node& owner, int64_t rangerId);

}  // namespace view::smithy
