/*
 * Settles one hit on one target: whether it lands, how much it does and what it sets off.
 * CalculateHarm fires the moments around the hit and asks CheckFightStatus for the outcome;
 * LandHit gathers corrections, has CalculateDamage work out the amount and applies it through
 * ChangeHP. Negative damage is a heal and takes the same path with other attributes. The order of
 * triggers matters, since buff effects read the opponent, fight marks, corrections and last damage
 * that these steps leave on both units.
 */
#include "rules/combat/harm.h"

#include <algorithm>
#include <cmath>

#include "rules/combat/buff_triggers.h"
#include "rules/combat/trace.h"

namespace rules {
namespace {

using enum BUFF_TRIG;
using enum FightAttr;

constexpr double BASE = COMBAT_BASE_UNIT;

// The server rounds the product before it divides, also when nothing changes.
double Scaled(double damage, double change) {
    // A change of BASE / 2 gives one and a half times the damage, and -BASE gives 0.
    return damage * (BASE + change) / BASE;
}

// The sign is looked at before the kind, so a heal ignores the kind. Harm of any other kind is not
// amplified.
double Amplification(const CombatUnit& unit, const CombatUnit& target, double damage, DAMAGE_KIND kind) {
    if (damage < 0) return unit.Attr(CureAmplify) - target.Attr(CureReduce);
    if (kind == DAMAGE_KIND::PHYSICAL) return unit.Attr(PhysicAmplify) - target.Attr(PhysicReduce);
    if (kind == DAMAGE_KIND::MAGIC) return unit.Attr(MagicAmplify) - target.Attr(MagicReduce);
    return 0;
}

void TrigFightBuffBeforeHarm(CombatField& field, CombatUnit& unit, int32_t mask) {
    if (mask & TARGET_TYPE::PARRY) TrigUnitBuff(field, TRIG_BEFOREHARM_PARRY, unit);
}

void TrigFightBuff(CombatField& field, CombatUnit& unit, int32_t mask) {
    if (mask & TARGET_TYPE::ACCRUCY) TrigUnitBuff(field, TRIG_AFTERHARM_ACCURATE, unit);
    if (mask & TARGET_TYPE::DODGE) TrigUnitBuff(field, TRIG_AFTERHARM_DODGE, unit);
    if (mask & TARGET_TYPE::CRITICAL) TrigUnitBuff(field, TRIG_AFTERHARM_CRITICAL, unit);
}

void LandHit(CombatField& field, CombatUnit& unit, CombatUnit& target, int32_t mask, double damage, DAMAGE_KIND kind) {
    unit.m_nFightMask |= mask;
    target.m_nFightMask |= mask;
    // Corrections count for one landed hit, so both start from 0 before the effects that add to
    // them run.
    unit.m_nCorrectTimes = target.m_nCorrectTimes = 0;
    TrigUnitBuff(field, TRIG_CORRECT_DAMAGE, unit);
    TrigUnitBuff(field, TRIG_CORRECT_DAMAGE, target);
    TrigFightBuffBeforeHarm(field, unit, mask);
    TrigFightBuffBeforeHarm(field, target, mask);

    const double taken = CalculateDamage(unit, target, mask, damage, kind);
    DebugPrintAction("CalculateDamage", "unit {} takes {} from unit {}", target.m_nID, taken, unit.m_nID);
    // A fatal hit runs the target's death inside this call, so TRIG_DEAD fires before the
    // attacker's TRIG_KILL. Both come before the last damage is set below.
    const double change = ChangeHP(field, target, -taken, COST_SRC_TYPE::UNIT);
    if (!target.Alive()) TrigUnitBuff(field, TRIG_KILL, unit);
    unit.m_nLastDamage = target.m_nLastDamage = -change;
}

void Die(CombatField& field, CombatUnit& unit) {
    // Taken out of the action order before its death effects run. ChangeHP ignores units that are
    // already dead, so this happens once per death.
    RemoveFromActionList(field, unit);
    TrigUnitBuff(field, TRIG_DEAD, unit);
    field.AddCost({unit.m_nID, CHANGE_TYPE::LIFE});
    if (field.m_CombatPlayer) field.m_CombatPlayer->OnUnitDie(unit);
}

}  // namespace

void CalculateHarm(CombatField& field, CombatUnit& unit, CombatUnit& target, double damage, DAMAGE_KIND kind) {
    // A dead target keeps the attacker as its opponent, as on the server.
    auto* ownEnemy = std::exchange(target.m_Enemy, &unit);
    if (!target.Alive()) return;
    ++field.m_nHitCount;

    TrigUnitBuff(field, TRIG_BEFORE_HARM, unit);
    TrigUnitBuff(field, TRIG_BEFORE_HARM, target);
    // Whether the hit lands is settled alone first. On a miss the second check is skipped, so a
    // dodged hit is never critical or parried, and only its marks are logged.
    int32_t mask = CheckFightStatus(field, unit, target, 0, TARGET_TYPE::ACCRUCY, damage);
    if (mask & TARGET_TYPE::ACCRUCY) {
        mask = CheckFightStatus(field, unit, target, mask, TARGET_TYPE::CPP, damage);
        LandHit(field, unit, target, mask, damage, kind);
    } else {
        field.AddCost({.m_nUnitID = target.m_nID, .m_nActionType = mask});
    }
    // After the hit the target's effects come first, the reverse of the order before it.
    TrigUnitBuff(field, TRIG_AFTER_HARM, target);
    TrigUnitBuff(field, TRIG_AFTER_HARM, unit);
    TrigFightBuff(field, unit, mask);
    TrigFightBuff(field, target, mask);

    // Cleared only now, because the effects just fired read it. The target then gets back its own
    // opponent in place of the attacker.
    unit.m_nLastDamage = target.m_nLastDamage = 0;
    target.m_Enemy = ownEnemy;
}

int32_t CheckFightStatus(CombatField& field, const CombatUnit& unit, const CombatUnit& target, int32_t fightMask,
                         int32_t checkMask, double damage) {
    const bool heals = damage < 0;
    if (checkMask & TARGET_TYPE::ACCRUCY) {
        // The chance stays between half and certain, however high the dodge. A heal lands without
        // a roll.
        const bool lands = heals || field.Roll(std::clamp(unit.Attr(Accuracy) - target.Attr(Dodge), BASE / 2, BASE));
        fightMask |= lands ? TARGET_TYPE::ACCRUCY : TARGET_TYPE::DODGE;
    }
    if (checkMask & TARGET_TYPE::CRITICAL) {
        // A heal uses the healer's chance alone; the receiver's resistance does not count against
        // it.
        const double chance =
            heals ? unit.Attr(Critical) : std::clamp(unit.Attr(Critical) - target.Attr(AntiCrit), 0.0, BASE);
        if (field.Roll(chance)) fightMask |= TARGET_TYPE::CRITICAL;
    }
    // Heals and hits of zero cannot be parried.
    if (checkMask & TARGET_TYPE::PARRY && damage > 0) {
        if (field.Roll(std::clamp(target.Attr(Parry) - unit.Attr(AntiParry), 0.0, BASE)))
            fightMask |= TARGET_TYPE::PARRY;
    }
    return fightMask;
}

double CalculateDamage(const CombatUnit& unit, const CombatUnit& target, int32_t fightMask, double initDamage,
                       DAMAGE_KIND kind) {
    // Formula values come in units of 1 / BASE. The factors below are applied one after another,
    // and each reduction stops at -BASE, so harm can sink to 0 but not turn into a heal.
    double damage = initDamage / BASE;
    if (fightMask & TARGET_TYPE::CRITICAL) damage = Scaled(damage, unit.Attr(CritTimes));
    if (fightMask & TARGET_TYPE::PARRY) damage = Scaled(damage, -std::clamp(target.Attr(ParryTimes), 0.0, BASE));
    damage = Scaled(damage, std::max(Amplification(unit, target, damage, kind), -BASE));
    damage = Scaled(damage, std::max(unit.m_nCorrectTimes - target.m_nCorrectTimes, -BASE));
    // Harm above 0 does at least 1, so 0.4 becomes 1 and 12.7 becomes 12, while exactly 0 stays 0.
    // A heal is rounded downwards as well, so -12.3 restores 13.
    return std::floor(damage > 0 ? std::max(damage, 1.0) : damage);
}

double ChangeHP(CombatField& field, CombatUnit& unit, double delta, COST_SRC_TYPE source) {
    if (delta == 0 || !unit.Alive()) return 0;
    const double before = unit.m_nHP;
    unit.m_nHP = std::min(before + delta, unit.Attr(MaxHP));
    // The log gets the amount asked for, the caller the real change: a heal of 100 at 950 of 1000
    // logs 100 and returns 50. Nothing stops a loss at 0, so 500 taken from 300 leaves -200 and
    // returns -500.
    Cost cost{unit.m_nID, CHANGE_TYPE::HP, delta};
    if (source == COST_SRC_TYPE::UNIT) cost.m_nActionType = unit.m_nFightMask;
    field.AddCost(cost);
    // Comes after the entry above, so the log shows the loss before the death and its effects.
    if (!unit.Alive()) Die(field, unit);
    return unit.m_nHP - before;
}

}  // namespace rules
