// The refine page: a piece at its top star becomes the next tier's, for silver, materials and chosen pieces.
#pragma once

#include "view/core/widget.h"
#include "view/smithy/equip_candidates.h"

namespace view::smithy {

class VSmithyRebuild : public Widget {
public:
    // The table keeps which pieces are to be consumed; it is the screen's, and the picker writes into it.
    VSmithyRebuild(rules::EquipmentPtr piece, std::shared_ptr<EquipCandidateTable> candidates);

    // Every ingredient's icon, in the order of placement.
    const std::vector<NodePtr>& Icons() const { return nodeList; }

private:
    void ShowCantRebuild(bool canStrengthen);
    void ShowBeforeAndAfter();
    void ShowRecipe(const std::map<int32_t, int32_t>& recipe);
    // The pieces that no one wears, best first, of which the first is chosen until the player picks another.
    EquipCandidates& CandidatesFor(int32_t tmplId);
    void Rebuild();

    rules::EquipmentPtr myEquipment;
    std::shared_ptr<EquipCandidateTable> m_candidates;
    std::vector<NodePtr> nodeList;

    OUTLET(MenuItem, m_rebuildMenu);
    OUTLET(Node, m_canRebuildNode);
    OUTLET(Label, m_rebuildPrice);
    OUTLET(Label, m_beforeLvl);
    OUTLET(Label, m_beforeAttr);
    OUTLET(Label, m_afterLvl);
    OUTLET(Label, m_afterAttr);
    OUTLET(Node, m_needList);
    OUTLET(Node, m_cantRebuildNode);
    OUTLET(Label, m_cantTips);
    OUTLET(MenuItem, m_goToRifine);
};

}  // namespace view::smithy
