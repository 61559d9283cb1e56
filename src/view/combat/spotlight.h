// During a super the field darkens, and all but the caster and its targets fade.
#pragma once

#include "view/combat/combat_screen.h"

namespace view::combat {

// The constructor starts the fades and Lift reverses them. Destruction alone restores nothing, so
// the owner must call Lift.
class Spotlight {
public:
    Spotlight(const VCombat& screen, const rules::CombatUnit& caster)
        : m_dark(screen.m_nodeField->Add<ColorLayer>(WithAlpha(kBlack, 0))) {
        m_dark->Run(FadeTo(DIM_TIME, 125));
        for (const auto& [id, sprite] : screen.m_tUnitMap) {
            if (id == caster.m_nID || rules::IsInTargets(caster.m_tEnemys, sprite->m_tInfo)) continue;
            // Remembered so that Lift brings back the same sprites, even if the caster's targets
            // have changed by then.
            m_bystanders.push_back(sprite);
            sprite->Run(FadeTo(DIM_TIME, 50));
        }
    }

    void Lift() const {
        // Removal waits for the fade, or the darkness would vanish at once.
        m_dark->Run(Sequence(FadeTo(LIFT_TIME, 0), RemoveSelf()));
        for (const NodePtr& sprite : m_bystanders) sprite->Run(FadeTo(LIFT_TIME, 255));
    }

private:
    static constexpr double DIM_TIME = 3 * TICK;
    static constexpr double LIFT_TIME = 0.2;

    NodePtr m_dark;
    std::vector<NodePtr> m_bystanders;
};

}  // namespace view::combat
