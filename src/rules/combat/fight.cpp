/*
 * Carries one skill from the choice of targets to the last hit. AttackKungfu settles the skill and
 * its targets, lays the skill's buffs and queues its hits; DoFight then strikes every target with
 * the front hit until the queue is empty. Roles, targets and hits are kept on the units, where
 * buff effects read and extend them during the fight, so they are cleared only after the last
 * trigger has fired. In a shown battle the coroutines wait for the playback around each hit.
 */
#include "rules/combat/fight.h"

#include <cmath>

#include "base/script_error.h"
#include "rules/combat/buff_triggers.h"
#include "rules/combat/harm.h"
#include "rules/combat/targeting.h"
#include "rules/combat/trace.h"

namespace rules {
namespace {

// Only a buff that adds hits without end comes near these.
constexpr size_t MAX_HITS_STRUCK = 10'000;
// Stops one huge count from filling the memory, which the limit on struck hits would notice too
// late.
constexpr size_t MAX_HITS_PENDING = 100'000;

bool IsPassive(APPLY_TYPE type) {
    return type == APPLY_TYPE::PASSIVE_INCOMBAT || type == APPLY_TYPE::PASSIVE_OUTCOMBAT;
}

bool HasFight(APPLY_TYPE type) {
    return type == APPLY_TYPE::ENEMY_HARM || type == APPLY_TYPE::FRIENDS_HARM;
}

// A super gives way to the equipment's skill, or to the normal attack if there is none; the
// equipment's skill gives way to the normal attack. After that comes null, so the search ends.
const Kungfu* FallBack(const CombatUnit& unit) {
    switch (unit.m_activeKungfu->m_tmpl->m_type) {
        case KUNGFU_TYPE::SUPERTRICK: return unit.GetPlainKungfu();
        case KUNGFU_TYPE::EQUIPMENT: return unit.GetNormalKungfu();
        default: return nullptr;
    }
}

// Leaves the skill that found the target as the active one.
CombatUnit* FindMainTarget(CombatField& field, CombatUnit& unit) {
    for (const auto* kungfu = unit.m_activeKungfu; kungfu; kungfu = FallBack(unit)) {
        // Must be set before the search goes on, because FallBack starts from the active skill.
        unit.m_activeKungfu = kungfu;
        // A passive skill ends the search at once; no plainer skill is tried.
        if (IsPassive(kungfu->m_Apply.m_nType)) return nullptr;
        if (auto* target = GetKungfuApplyTarget(field, unit, kungfu->m_Apply)) return target;
    }
    base::Log("unit {} has no skill that finds a target", unit.m_nID);
    return nullptr;
}

void ApplyKungfuBuff(CombatField& field, CombatUnit& unit, CombatUnit& target, const Kungfu& kungfu,
                     KUNGFU_BUFF_SIDE side) {
    // Each buff is rolled anew for each receiver, and only if it belongs to the side being served.
    for (const auto& [chance, tmpl] : kungfu.m_tBuffs)
        if (tmpl.m_nSide == side && field.Roll(chance))
            AddCombatUnitBuff(field, unit, target, tmpl.m_nBuffTmplId, kungfu.m_nLvl);
}

void ApplyKungfuBuffSide(CombatField& field, CombatUnit& unit, KUNGFU_BUFF_SIDE side) {
    ForEachTarget(side == KUNGFU_BUFF_SIDE::ENEMY ? unit.m_tEnemys : unit.m_tFriends,
                  [&](CombatUnit& receiver) { ApplyKungfuBuff(field, unit, receiver, *unit.m_activeKungfu, side); });
}

// The same for every hit, since `hit` is always 0. Nothing for a formula without a finite value.
std::optional<double> HarmValue(CombatField& field, const CombatUnit& unit) {
    // The variables belong to the field and are reused, so each one set here is overwritten at the
    // next call.
    auto& variables = field.m_funcParam;
    variables.Set("hit", 0);
    variables.Set("level", unit.m_activeKungfu->m_nLvl);
    variables.Set("phyatk", unit.Attr(FightAttr::PhysicAtk));
    variables.Set("intell", unit.Attr(FightAttr::Intelligence));
    try {
        // An infinite or NaN result is treated like a failed script: it is logged and no value is
        // returned.
        const auto value = common::RunMathFunc(unit.m_activeKungfu->m_Apply.m_sHarmFunc, variables);
        if (value && std::isfinite(*value)) return value;
    } catch (const base::ScriptError& error) {
        base::LogError("{}", error.what());
    }
    base::LogError("the damage formula of skill {} has no value", unit.m_activeKungfu->m_nTmplId);
    return std::nullopt;
}

void EnterFight(CombatField& field, CombatUnit& unit) {
    unit.m_nRole |= UNIT_ROLE::ATTACK;
    unit.m_nFightMask = 0;
    // The roles are set before the triggers because effects ask for them. Targets fire before the
    // attacker. A unit that targets itself gets both roles, and the id check makes it fire once,
    // below.
    ForEachTarget(unit.m_tEnemys, [&](CombatUnit& target) {
        target.m_nRole |= UNIT_ROLE::DEFENCE;
        target.m_nFightMask = 0;
        if (target.m_nID != unit.m_nID) TrigUnitBuff(field, BUFF_TRIG::TRIG_BEFORE_FIGHT, target);
    });
    TrigUnitBuff(field, BUFF_TRIG::TRIG_BEFORE_FIGHT, unit);
}

void StrikeTargets(CombatField& field, CombatUnit& unit) {
    // The kind sits in bits 4 to 7: 0x25 shifted right by 4 is 2.
    const auto kind = DAMAGE_KIND{unit.m_activeKungfu->m_tmpl->m_anima_pos >> 4 & 0xF};
    ForEachTarget(unit.m_tEnemys,
                  [&](CombatUnit& target) { CalculateHarm(field, unit, target, unit.m_tHits.front(), kind); });
}

void EndFight(CombatField& field, CombatUnit& unit) {
    // Here the attacker fires first. LeaveFight must come last, since these effects still need the
    // roles and the target list.
    TrigUnitBuff(field, BUFF_TRIG::TRIG_AFTER_FIGHT, unit);
    ForEachTarget(unit.m_tEnemys, [&](CombatUnit& target) {
        if (target.m_nID != unit.m_nID) TrigUnitBuff(field, BUFF_TRIG::TRIG_AFTER_FIGHT, target);
    });
    LeaveFight(unit);
}

}  // namespace

base::Task AttackKungfu(CombatField& field, CombatUnit& unit) {
    DebugPrintAction("AttackKungfu");
    auto* mainTarget = FindMainTarget(field, unit);
    if (!mainTarget) co_return;
    // Taken only now, because FindMainTarget may have switched to a plainer skill.
    const auto& apply = unit.m_activeKungfu->m_Apply;
    unit.m_Enemy = mainTarget;
    GetKungfuApplyRange(field, *mainTarget, apply.m_nRange, unit.m_tEnemys, apply.m_nRequire);
    AddToTargets(unit.m_tFriends, unit);
    // The buffs are laid before the damage formula is worked out, so it already sees the
    // attributes that they change.
    ApplyKungfuBuffSide(field, unit, KUNGFU_BUFF_SIDE::FRIEND);
    ApplyKungfuBuffSide(field, unit, KUNGFU_BUFF_SIDE::ENEMY);
    if (!HasFight(apply.m_nType)) co_return;
    // Without a value no hit is queued, but the fight is still entered and left, so its triggers
    // fire.
    if (const auto value = HarmValue(field, unit)) AddHits(unit, apply.m_nHits, *value);
    co_await DoFight(field, unit);
}

base::Task DoFight(CombatField& field, CombatUnit& unit) {
    DebugPrintAction("DoFight");
    EnterFight(field, unit);
    for (size_t struck = 0; !unit.m_tHits.empty(); ++struck) {
        // Reached only if a further hit is waiting after 10,000 have been struck.
        if (struck == MAX_HITS_STRUCK) base::Raise("the hits of unit {} do not end", unit.m_nID);
        if (field.m_CombatPlayer) co_await Play(field, &CombatPlayback::PlayAttack, unit);
        StrikeTargets(field, unit);
        if (field.m_CombatPlayer) co_await Play(field, &CombatPlayback::PlayHit, unit);
        // Removed only after the strike, because effects that add hits take their share from the
        // front one.
        unit.m_tHits.pop_front();
        // The death of the main target drops the remaining hits, even if other targets still live.
        if (!unit.m_Enemy->CanBeAttack()) unit.m_tHits.clear();
    }
    EndFight(field, unit);
}

void AddHits(CombatUnit& unit, double count, double value) {
    if (unit.m_tHits.size() + count > MAX_HITS_PENDING) base::Raise("unit {} is given too many hits", unit.m_nID);
    // The count may be fractional: 2.5 adds two hits, and zero or less adds none. The limit above
    // also keeps the counter within its range.
    for (int32_t i = 1; i <= count; ++i) unit.m_tHits.push_back(value);
}

void LeaveFight(CombatUnit& unit) {
    // The targets' roles go first, as they are reached through the list that is emptied next.
    for (auto* target : unit.m_tEnemys) target->m_nRole = UNIT_ROLE::NONE;
    unit.m_nRole = UNIT_ROLE::NONE;
    unit.m_tEnemys.clear();
    unit.m_tHits.clear();
}

// The field must have a playback; callers check that first. The step receives a token for resuming
// and says whether there is anything to wait for.
base::Task Play(CombatField& field, PlaybackStep step, const CombatUnit& unit) {
    base::Pause pause;
    const bool waits = (*field.m_CombatPlayer.*step)(unit, pause.Token());
    if (waits) co_await pause;
}

}  // namespace rules
