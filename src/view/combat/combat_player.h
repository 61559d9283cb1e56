// The bridge from the battle engine to the battle screen: it opens the screen, and shows each step that the engine
// takes.
#pragma once

#include "model/combat/combat_manager.h"
#include "view/combat/combat_screen.h"

namespace view::combat {

class CombatPlayer final : public rules::CombatPlayback, private Listener {
public:
    // Holds the stand loops whose first pictures were painted ahead until the figures have loaded.
    explicit CombatPlayer(std::vector<AnimationPtr> paintedAhead = {}) : m_paintedAhead(std::move(paintedAhead)) {}

    void EnterCombat(base::ResumeToken begin) override;
    bool PlayAttack(const rules::CombatUnit& unit, base::ResumeToken resume) override;
    bool PlayHit(const rules::CombatUnit& unit, base::ResumeToken resume) override;
    bool RestorePosition(const rules::CombatUnit& unit, base::ResumeToken resume) override;

    void AddCost(const rules::Cost& cost) override { m_VCombat->SpriteOf(cost.m_nUnitID).PlayCost(cost); }
    void ReadySuper(const rules::CombatUnit& unit, bool ready) override;

    void UpdateRound(int32_t round) override { HeadsUp().UpdateRound(round); }
    void UpdateHeadPanel() override { HeadsUp().UpdateHeadPanel(); }
    void UpdateSuperBar() override { HeadsUp().UpdateSuperBar(); }
    void PlaySuperAdd(int32_t battleKey, double amount) override { HeadsUp().PlaySuperAdd(battleKey, amount); }
    void OnUnitDie(const rules::CombatUnit& unit) override { HeadsUp().OnUnitDie(unit); }

private:
    VCombatUI& HeadsUp() const { return *m_VCombat->m_UILayer; }
    void StartWhenLoaded(const base::ResumeToken& begin);

    // The engine calls nothing before the screen has opened, and the screen stops the engine when it goes.
    VCombat* m_VCombat = nullptr;
    std::vector<AnimationPtr> m_paintedAhead;
};

class BattlePresenter final : public CombatPresenter {
public:
    std::shared_ptr<rules::CombatPlayback> CreatePlayback(rules::CombatField& field) override {
        return std::make_shared<CombatPlayer>(VCombatUnit::PaintStandsAhead(field));
    }
};

}  // namespace view::combat
