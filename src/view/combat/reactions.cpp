#include "view/combat/reactions.h"

#include "platform/scene/foresight.h"

namespace view::combat {
namespace {

using ANIMA_TYPE = VCombatUnit::ANIMA_TYPE;

ANIMA_TYPE ReactionTo(int32_t fightMask) {
    if (!(fightMask & rules::TARGET_TYPE::ACCRUCY)) return ANIMA_TYPE::DODGE;
    if (fightMask & rules::TARGET_TYPE::PARRY) return ANIMA_TYPE::PARRY;
    return fightMask & rules::TARGET_TYPE::CRITICAL ? ANIMA_TYPE::CRITHIT : ANIMA_TYPE::HIT;
}

}  // namespace

Reactions::Reactions(const VCombat& screen, const rules::CombatUnit& actor, base::ResumeToken resume)
    : EngineWait(std::move(resume)), m_nPending(actor.m_tEnemys.size()) {
    const rules::APPLY_TYPE type = actor.m_activeKungfu->m_Apply.m_nType;
    const bool hostile = type == rules::APPLY_TYPE::ENEMY_HARM || type == rules::APPLY_TYPE::ENEMY_NOHARM;
    // The blow had every reaction painted ahead, and its wait ended in this very frame: the reactions that are played
    // are kept ready, whole, until they have been shown, or their pictures would be the first to make room for others.
    const auto figures = Add<Foresight>(VCombatUnit::UNIT_SCALE);
    for (const rules::CombatUnit* target : actor.m_tEnemys) React(screen.SpriteOf(target->m_nID), hostile, *figures);
}

void Reactions::React(VCombatUnit& target, bool hostile, Foresight& figures) {
    const ANIMA_TYPE type = ReactionTo(target.m_tInfo.m_nFightMask);
    const Action reaction = hostile ? target.GetAnimation(type) : Action();
    if (hostile) figures.Expect(target.GetAnimationFromeCache(type), SIZE_MAX);
    const Action done = Call(*this, [this] {
        if (--m_nPending == 0) Resume();
    });

    Sprite& picture = *target.m_sprUnit;
    if (picture.IsRunning(VCombatUnit::ONECE)) {
        picture.Run(Sequence(Delay(reaction.Duration()), done));
    } else {
        picture.StopAction(VCombatUnit::REPEAT);
        picture.Run(Sequence(reaction, Call([&target] { target.PlayRepeatAnimation(); }), done), VCombatUnit::ONECE);
    }
    if (hostile && type != ANIMA_TYPE::DODGE) picture.ObserveFrames(*this, PlayFrameSound);
}

}  // namespace view::combat
