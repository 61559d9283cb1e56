// A treasure that feeding can take: its name, level and the experience it gives. A tap chooses it.
#pragma once

#include "rules/item/item.h"
#include "view/core/widget.h"

namespace view::treasure {

class VItemNode : public Widget {
public:
    VItemNode(int index, rules::TreasurePtr treasure, std::function<void(const rules::TreasurePtr&)> onCheck);

    void Update(int index, rules::TreasurePtr treasure);

private:
    rules::TreasurePtr m_treasure;

    OUTLET(Label, m_itemname);
    OUTLET(Label, m_type);
    OUTLET(Label, m_empiric);
    OUTLET(Sprite, m_itemicon);
    OUTLET(Menu, m_btn);
};

}  // namespace view::treasure
