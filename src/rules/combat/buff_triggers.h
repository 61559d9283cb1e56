// Buffs in battle: laying them on units, firing them at their moments, running their effects and undoing them.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Links the buffs that the units brought with them.
void ApplyBuffBeforeCombat(CombatField& field);

// `unit` lays a new buff on `target`; nothing happens for an unknown template.
void AddCombatUnitBuff(CombatField& field, CombatUnit& unit, CombatUnit& target, int32_t tmplId, int32_t level);
// Links a buff, unless the target carries this very instance. One of TRIG_RIGHTNOW rolls at once.
void AddBuffToLink(CombatField& field, CombatUnit& unit, CombatUnit& target, const BuffPtr& buff);
// Applies a buff again after it was stacked.
void StackBuffToLink(CombatField& field, CombatUnit& unit, CombatUnit& target, const BuffPtr& buff);

// Raises a moment on a unit, living or not: its waiting buffs roll, then the effects registered for it run.
void TrigUnitBuff(CombatField& field, BUFF_TRIG moment, CombatUnit& unit);
// Raises it on each unit that lives when its turn comes.
void TrigTeamBuff(CombatField& field, BUFF_TRIG moment, CombatTeam& team);
void TrigBothTeams(CombatField& field, BUFF_TRIG moment);

// Undoes a buff's effects. The link stays on the unit, and may fire again.
void RemoveBuff(CombatField& field, CombatUnit& unit, BuffLink& link);

}  // namespace rules
