// The strengthen page: one star more for a piece, its price, and its star and attribute before and after.
#pragma once

#include "rules/item/item.h"
#include "view/core/widget.h"

namespace view::smithy {

class VSmithyRefine : public Widget {
public:
    explicit VSmithyRefine(rules::EquipmentPtr piece);

private:
    void ShowAtTop();
    void ShowNextStar();

    rules::EquipmentPtr myEquipment;

    OUTLET(MenuItem, m_refineMenu);
    OUTLET(Node, m_canRefineNode);
    OUTLET(Label, m_refinePrice);
    OUTLET(Label, m_beforeLvl);
    OUTLET(Label, m_afterLvl);
    OUTLET(Label, m_beforeAttr);
    OUTLET(Label, m_afterAttr);
    OUTLET(Node, m_cantRefineNode);
    OUTLET(Label, m_cantTips);
    OUTLET(MenuItem, m_goToRebuild);
};

}  // namespace view::smithy
