/*
 * Effects that add hits to an action, widen its targets or shift the damage of the hit under way.
 * Extra hits go to the end of the attacker's hit list, which DoFight works off. Corrections gather
 * in m_nCorrectTimes, which LandHit sets to 0 before it fires TRIG_CORRECT_DAMAGE and
 * CalculateDamage reads soon after, so what is added outside that span does not reach a hit.
 */
#include "base/number.h"
#include "rules/combat/effects/effects.h"
#include "rules/combat/fight.h"

namespace rules {
namespace {

bool SerieFight(const EffectCall& call, ACTION_STRATEGY strategy) {
    if (call.IsExit()) return true;
    auto& unit = call.unit;
    if (unit.m_nStrategy != strategy || !(unit.m_nRole & UNIT_ROLE::ATTACK)) return false;
    // The front hit is the one being struck, so the list must not be empty here. If it is worth
    // 5000 and the value is 300 per mille, each new hit is worth 1500.
    if (!unit.m_tHits.empty()) AddHits(unit, call.Param().value_or(0), call.ShareOf(unit.m_tHits.front()));
    return true;
}

CombatUnit* LivingUnitBehind(const CombatUnit& unit) {
    // Slot 5 is in the front row and has slot 2 behind it, in the same column. A unit in the back
    // row has nobody behind it.
    if (GetYFromPos(unit.m_nPos) != FRONT_ROW) return nullptr;
    auto* behind = unit.m_Team->UnitAt(unit.m_nPos - GRID_COLUMNS);
    return behind && behind->Alive() ? behind : nullptr;
}

}  // namespace

bool NormalSerieFight(const EffectCall& call) {
    return SerieFight(call, ACTION_STRATEGY::NORMAL);
}

bool KungfuSerieFight(const EffectCall& call) {
    return SerieFight(call, ACTION_STRATEGY::SUPER);
}

// This and the next act at their removal too, as on the server.
bool DamageCorrectToEnemyByType(const EffectCall& call) {
    // CalculateDamage subtracts the target's correction, so a negative value makes the target take
    // more.
    for (auto* target : call.unit.m_tEnemys)
        if (CheckConditionType(call.field, *target, call.link.Tmpl(), false)) target->m_nCorrectTimes += call.Value();
    return true;
}

bool DamageCorrectToEnemyByPos(const EffectCall& call) {
    for (auto* target : call.unit.m_tEnemys)
        if (MaskHolds(call.Param().value_or(0), target->m_nPos)) target->m_nCorrectTimes += call.Value();
    return true;
}

bool DamageFloatingCorrectToEnemyByType(const EffectCall& call) {
    if (call.IsExit()) return true;
    if (!call.CarrierQualifies()) return false;
    if (!call.Param()) return true;
    // A negative value would turn the range of the draw upside down, so it counts as a draw of 0.
    // Param 100 with value 50 adds 100 to 150.
    const int64_t drawn = call.Value() < 0 ? 0 : call.field.m_context.m_random.Draw(0, base::ToInt64(call.Value()));
    call.unit.m_nCorrectTimes += *call.Param() + drawn;
    return true;
}

bool AddDamageToBackEnemys(const EffectCall& call) {
    if (call.IsExit()) return true;
    if (!call.CarrierQualifies()) return false;
    auto& targets = call.unit.m_tEnemys;
    // The units appended here are visited as well, but they stand in the back row, so they add
    // nobody and the loop ends.
    ForEachTarget(targets, [&](const CombatUnit& target) {
        auto* behind = LivingUnitBehind(target);
        if (!behind || IsInTargets(targets, *behind)) return;
        behind->m_nCorrectTimes += call.Value();
        targets.push_back(behind);
    });
    return true;
}

bool DamageCorrectToSelf(const EffectCall& call) {
    if (call.IsExit() || !(call.unit.m_nRole & UNIT_ROLE::DEFENCE)) return true;
    // The roll is made only when the carrier leads. The one value is both the chance and the
    // amount added.
    if (call.LeadOverOpponent() && call.field.Roll(call.Value())) call.unit.m_nCorrectTimes += call.Value();
    return true;
}

}  // namespace rules
