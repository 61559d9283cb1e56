// One hit on one target: its rolls, its damage and the change of hit points.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Any other value is neither amplified nor reduced.
enum class DAMAGE_KIND : int32_t { PHYSICAL = 1, MAGIC = 2 };

// `damage` is the formula's value: 1000 for each hit point, negative for a heal.
void CalculateHarm(CombatField& field, CombatUnit& unit, CombatUnit& target, double damage, DAMAGE_KIND kind);

// Rolls for the TARGET_TYPE bits of `checkMask` and adds the outcome to `fightMask`.
int32_t CheckFightStatus(CombatField& field, const CombatUnit& unit, const CombatUnit& target, int32_t fightMask,
                         int32_t checkMask, double damage);

// The whole hit points to take; negative for a heal.
double CalculateDamage(const CombatUnit& unit, const CombatUnit& target, int32_t fightMask, double initDamage,
                       DAMAGE_KIND kind);

// Gives the real change: a gain stops at MaxHP, a loss has no bound, and the dead do not change.
double ChangeHP(CombatField& field, CombatUnit& unit, double delta, COST_SRC_TYPE source);

}  // namespace rules
