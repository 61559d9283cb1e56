// One unit's action: its triggers, its skill, the gauge that it earns and the supers that follow.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// A unit that is dead by now does nothing; one that dies meanwhile finishes. An error is logged and ends the action.
base::Task DoAction(CombatField& field, CombatUnit& unit, ACTION_STRATEGY strategy);

// Casts as many supers as the gauge pays for, round robin among the team's super users.
void CalculateStrategy(CombatField& field, CombatTeam& team);

}  // namespace rules
