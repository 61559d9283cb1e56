// Whom a skill or a buff effect aims at: a main target, then a range around it.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Null when there is none. A unit in mid-action that asks for an enemy gets one of its targets, living or not.
CombatUnit* GetKungfuApplyTarget(CombatField& field, CombatUnit& unit, const KungfuApply& apply);

// Appends the centre and the units of its team within the range. Only the random ranges leave out the dead.
void GetKungfuApplyRange(CombatField& field, CombatUnit& centre, APPLY_RANGE range, UnitList& targets,
                         APPLY_REQUIRE require);

}  // namespace rules
