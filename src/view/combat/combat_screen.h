// The battle screen: the field with its units, and the heads-up layer above it. Only a battle's playback opens it.
#pragma once

#include "view/combat/heads_up.h"
#include "view/combat/unit_sprite.h"

namespace view::combat {

class VCombat : public Screen {
public:
    static constexpr std::string_view NAME = "VCombat";

    // The slot at which a skill on a row, a column or a side shows its one effect; 0 when each target shows its own.
    static int32_t GetEffectPos(rules::APPLY_RANGE range, int32_t targetSlot);

    // Only for a battle that still runs and is not on show already: the screen has no exit but the battle's end.
    static bool MayOpen();
    NodePtr create() override;
    void clear() override { m_field->Abandon(); }

    SpritePtr PlaySkillEffect(const Action& effect, int32_t position, rules::TEAM_TYPE team);
    void Shake();
    VCombatUnit& SpriteOf(int64_t unitId) const { return base::Require(base::ValueOr(m_tUnitMap, unitId), "unit"); }
    bool UnitsLoaded() const;

    std::shared_ptr<rules::CombatField> m_field;
    const NodePtr m_nodeBase = std::make_shared<Node>();
    const NodePtr m_nodeField = m_nodeBase->Add();
    std::map<int64_t, std::shared_ptr<VCombatUnit>> m_tUnitMap;
    std::shared_ptr<VCombatUI> m_UILayer;

private:
    void AddUnit(const rules::CombatUnit& unit);
};

}  // namespace view::combat
