/*
 * Effects that change hit points directly. They work out a signed amount, negative for a loss, and
 * pass it to ChangeHP as a change caused by a buff, which caps it at the maximum, logs it and
 * handles a death. Those that answer a hit read m_nLastDamage, which CalculateHarm sets when the
 * hit lands and clears after the after-harm moments, so they find nothing to act on at other
 * times.
 */
#include "rules/combat/effects/effects.h"
#include "rules/combat/harm.h"

namespace rules {
namespace {

void ChangeByBuff(const EffectCall& call, CombatUnit& unit, double delta) {
    ChangeHP(call.field, unit, delta, COST_SRC_TYPE::BUFF);
}

double ShareOfMaxHP(const EffectCall& call) {
    return call.ShareOf(call.unit.Attr(FightAttr::MaxHP));
}

}  // namespace

bool AgainstHarm(const EffectCall& call) {
    if (call.IsExit()) return true;
    const auto& unit = call.unit;
    if (!unit.m_Enemy || !(unit.m_nRole & UNIT_ROLE::DEFENCE)) return false;
    // A heal leaves a negative last damage and a miss leaves 0; neither is answered.
    if (unit.m_nLastDamage <= 0 || call.Value() <= 0) return false;
    auto& attacker = *unit.m_Enemy;
    const double amount = call.IsPerMille() ? call.ShareOf(unit.m_nLastDamage) : call.Value();
    // The attacker is left with 1 hit point: with 80 left and 100 to give back, it loses 79.
    ChangeByBuff(call, attacker, -(amount >= attacker.m_nHP ? attacker.m_nHP - 1 : amount));
    return true;
}

// It never counts as having acted, so the playback shows the damage alone.
bool DamageCorrectBySelfHp(const EffectCall& call) {
    if (call.IsExit()) return true;
    if (!call.CarrierQualifies()) return false;
    if (const auto lead = call.LeadOverOpponent()) ChangeByBuff(call, *call.unit.m_Enemy, -call.ShareOf(*lead));
    return false;
}

bool CompensateHpByHarm(const EffectCall& call) {
    if (call.IsExit()) return true;
    auto& unit = call.unit;
    // The last damage is positive only for harm, so healing others gives nothing back.
    if (unit.m_nRole & UNIT_ROLE::ATTACK && call.IsPerMille() && unit.m_nLastDamage > 0)
        ChangeByBuff(call, unit, call.ShareOf(unit.m_nLastDamage));
    return true;
}

bool Revive(const EffectCall& call) {
    if (call.IsExit()) return true;
    auto& unit = call.unit;
    // ChangeHP takes a difference, so the present hit points are subtracted from the goal: from
    // 300 to 500 is +200. A value of neither kind is simply added.
    if (call.IsAbsolute())
        ChangeByBuff(call, unit, call.Value() - unit.m_nHP);
    else if (call.IsPerMille())
        ChangeByBuff(call, unit, ShareOfMaxHP(call) - unit.m_nHP);
    else
        ChangeByBuff(call, unit, call.Value());
    return true;
}

bool ModifyHpByMax(const EffectCall& call) {
    if (call.IsExit()) return true;
    // Returning false keeps an effect that did nothing out of the cost log.
    if (!call.CarrierQualifies() || !call.IsPerMille()) return false;
    ChangeByBuff(call, call.unit, ShareOfMaxHP(call));
    return true;
}

bool ModifyEnemyHp(const EffectCall& call) {
    if (call.IsExit()) return true;
    if (!call.IsPerMille()) return false;
    // The share is of what each target has when its turn comes: 200 per mille of 500 takes 100,
    // and the next run 80 of the 400 left.
    ForEachTarget(call.unit.m_tEnemys,
                  [&](CombatUnit& target) { ChangeByBuff(call, target, -call.ShareOf(target.m_nHP)); });
    return true;
}

bool ModifyHpByAttr(const EffectCall& call) {
    const auto attr = call.ParamAttr();
    if (call.IsExit() || !attr) return true;
    const double amount = call.ShareOf(call.link.m_tBuffLink->m_tUnit->Attr(*attr));
    // The amount is a share in both cases; the kind of the value only picks the sign, absolute for
    // a gain and the rest for a loss.
    ChangeByBuff(call, call.unit, call.IsAbsolute() ? amount : -amount);
    return true;
}

}  // namespace rules
