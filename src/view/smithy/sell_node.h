// The smithy's sale card, for a piece of equipment (3) or a stack of material (4). Nothing in the game shows one
// yet: items are sold from their detail popup.
#pragma once

#include "view/smithy/equip_card.h"

namespace view::smithy {

class VSmithySellNode : public EquipCard {
public:
    enum TYPE { EQUIPMENT = 3, STUFF = 4 };

    VSmithySellNode(rules::ItemPtr item, TYPE type);

    void UpdateInfo(rules::ItemPtr item);

private:
    void ShowStuff(const rules::ItemBase* stack);
    void OnSell();

    rules::ItemPtr m_item;
    TYPE m_nType;
    int64_t num = 0;

    OUTLET(Node, m_equipTypeNode);
    OUTLET(Node, m_itemTypeNode);
    OUTLET(Label, m_labelPrice);
};

}  // namespace view::smithy
