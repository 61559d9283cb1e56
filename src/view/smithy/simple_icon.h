// One ingredient of a refine: its icon and how many the player has of how many are needed. A piece of equipment
// that can be chosen leads to the picker; anything else to its detail popup.
#pragma once

#include "view/core/widget.h"
#include "view/smithy/equip_candidates.h"

namespace view::smithy {

class VSmithySimpleIcon : public Widget {
public:
    // `candidates` only for equipment, with `piece` the one being refined.
    VSmithySimpleIcon(int32_t tmplId, int32_t needed, int64_t have, std::shared_ptr<EquipCandidateTable> candidates,
                      rules::EquipmentPtr piece);

private:
    void OnClick();

    int32_t m_tmplId;
    int64_t m_have;
    std::shared_ptr<EquipCandidateTable> m_candidates;
    rules::EquipmentPtr m_piece;

    OUTLET(MenuItem, m_selectMenu);
    OUTLET(Sprite, m_barhead);
    OUTLET(Node, m_changeNode);
    OUTLET(Label, m_itemNum);
};

}  // namespace view::smithy
