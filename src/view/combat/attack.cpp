#include "view/combat/attack.h"

#include "platform/scene/foresight.h"
#include "view/combat/after_image.h"

namespace view::combat {
namespace {

// How far from its target a melee fighter stops.
constexpr double UNIT_DELTA_X = 100;

bool IsMelee(const rules::Kungfu& skill) {
    return (skill.m_tmpl->m_anima_pos & 0xF) == 1;
}

}  // namespace

Attack::Attack(VCombat& screen, const rules::CombatUnit& actor, base::ResumeToken resume)
    : EngineWait(std::move(resume)),
      m_screen(screen),
      m_actor(screen.SpriteOf(actor.m_nID)),
      m_skill(*actor.m_activeKungfu),
      m_mainTarget(*actor.m_Enemy) {
    PaintAhead();
    if (IsSuper()) {
        m_spotlight.emplace(screen, actor);
        const int32_t headId = actor.m_unitTmpl ? actor.m_unitTmpl->m_nHeadID : 0;
        screen.m_UILayer->ShowSuperSkill(headId, m_skill.m_tmpl->m_sName, Guard([this] { WalkAndStrike(); }));
    } else {
        WalkAndStrike();
    }
    m_actor.m_sprUnit->ObserveFrames(*this, [this](const FrameData& frame) { OnActorFrame(frame); });
}

VCombatUnit::EFFECT_TYPE Attack::EffectType() const {
    return IsSuper() ? VCombatUnit::EFFECT_TYPE::SKILL_HIT : VCombatUnit::EFFECT_TYPE::NORMAL_HIT;
}

// The effect and every target's reaction begin at the very moment when a slow frame would show most. How a target
// takes the blow is decided only when it lands, so each of its reactions is made ready. The whole swing is asked for
// first: the pictures are painted in the order asked, and its later ones would otherwise wait behind the effect's.
void Attack::PaintAhead() {
    using enum VCombatUnit::ANIMA_TYPE;
    const auto figures = Add<Foresight>(VCombatUnit::UNIT_SCALE);
    figures->Expect(m_actor.GetAnimationFromeCache(ACTION), SIZE_MAX);
    for (const rules::CombatUnit* target : m_actor.m_tInfo.m_tEnemys) {
        for (const auto reaction : VCombatUnit::REACTIONS)
            figures->Expect(m_screen.SpriteOf(target->m_nID).GetAnimationFromeCache(reaction), SIZE_MAX);
    }
    // The effect plays on after the blow has landed and this wait has gone: its pictures are kept ready until it ends.
    const auto effect = m_screen.m_nodeBase->Add<Foresight>(VCombatUnit::HIT_EFFECT_SCALE);
    effect->Expect(m_actor.FindHitEffect(EffectType()), SIZE_MAX);
    m_effectAhead = effect;
}

void Attack::WalkAndStrike() {
    const Action walk = SetOff();
    const Action swing = Sequence(Delay(walk.Duration()), m_actor.GetAnimation(VCombatUnit::ANIMA_TYPE::ACTION));
    m_actor.ShowMoveFrame();
    if (IsSuper()) AddAfterImage(*m_screen.m_nodeField, m_actor, walk, swing);

    const Action stand = Call([&actor = m_actor] { actor.PlayRepeatAnimation(); });
    m_actor.m_sprUnit->Run(Sequence(swing, stand, Call(*this, [this] { OnSwingEnd(); })));
    m_actor.Run(walk);
}

// The walk to the main target, which takes no time for a fighter that shoots or stands there already.
Action Attack::SetOff() {
    const int32_t key = m_mainTarget.GetPosWithTeam();
    if (!IsMelee(m_skill) || std::exchange(m_actor.m_nCurPos, key) == key) return {};
    m_actor.SetZ(VCombatUnit::ZOfSlot(m_mainTarget.m_nPos));
    const double side = m_mainTarget.Side() == rules::TEAM_TYPE::ATTACK ? 1 : -1;
    return MoveTo(VCombatUnit::WALK_TIME, UnitPos(*m_screen.m_field, key) + Point{side * UNIT_DELTA_X, 0});
}

void Attack::OnActorFrame(const FrameData& frame) {
    PlayFrameSound(frame);
    if (!frame.Text("hitIndex").empty()) ShowEffects();
}

void Attack::OnSwingEnd() {
    if (m_bStruck) return;
    base::Log("the attack of unit {} has no hit frame", m_actor.m_tInfo.m_nID);
    ShowEffects();
}

void Attack::ShowEffects() {
    m_bStruck = true;
    if (IsSuper() && m_skill.m_Apply.m_nType == rules::APPLY_TYPE::ENEMY_HARM) m_screen.Shake();

    const Action effect = m_actor.GetHitEffect(EffectType());
    const int32_t slot = VCombat::GetEffectPos(m_skill.m_Apply.m_nRange, m_mainTarget.m_nPos);
    const SpritePtr watched =
        slot > 0 ? m_screen.PlaySkillEffect(effect, slot, m_mainTarget.Side()) : ShowEffectOnTargets(effect);
    if (watched) watched->ObserveFrames(*this, [this](const FrameData& frame) { OnEffectFrame(frame); });
    m_effectAhead->Run(Sequence(Delay(effect.Duration()), RemoveSelf()));

    Run(Sequence(Delay(effect.Duration()), Call(*this, [this] {
                     base::Log("the effect of skill {} has no hit frame", m_skill.m_nTmplId);
                     Land();
                 })));
}

// Gives the last target's.
SpritePtr Attack::ShowEffectOnTargets(const Action& effect) {
    SpritePtr sprite;
    for (const rules::CombatUnit* target : m_actor.m_tInfo.m_tEnemys) {
        sprite = m_screen.SpriteOf(target->m_nID).AddEffectSprite();
        sprite->Run(Sequence(effect, RemoveSelf()));
    }
    return sprite;
}

void Attack::OnEffectFrame(const FrameData& frame) {
    PlayFrameSound(frame);
    if (frame.Bool("hitEffect")) Land();
}

void Attack::Land() {
    if (m_spotlight) m_spotlight->Lift();
    Resume();
}

}  // namespace view::combat
