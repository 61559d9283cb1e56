// One hit, from the walk to the moment it lands: the attack's hit frame starts the effect, and the effect's own hit
// frame lets the action go on. Where the pack lacks either, the end of that animation stands for it.
#pragma once

#include "view/combat/engine_wait.h"
#include "view/combat/spotlight.h"

namespace view::combat {

class Attack : public EngineWait {
public:
    Attack(VCombat& screen, const rules::CombatUnit& actor, base::ResumeToken resume);

private:
    bool IsSuper() const { return m_skill.m_tmpl->m_type == rules::KUNGFU_TYPE::SUPERTRICK; }
    VCombatUnit::EFFECT_TYPE EffectType() const;
    void PaintAhead();
    void WalkAndStrike();
    Action SetOff();
    void OnActorFrame(const FrameData& frame);
    void OnSwingEnd();
    void ShowEffects();
    SpritePtr ShowEffectOnTargets(const Action& effect);
    void OnEffectFrame(const FrameData& frame);
    void Land();

    VCombat& m_screen;
    VCombatUnit& m_actor;
    const rules::Kungfu& m_skill;
    const rules::CombatUnit& m_mainTarget;
    std::optional<Spotlight> m_spotlight;
    NodePtr m_effectAhead;
    bool m_bStruck = false;
};

}  // namespace view::combat
