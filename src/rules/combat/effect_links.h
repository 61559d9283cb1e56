// The effects of fired buffs: how they wait for their moments, run, count down and are undone.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Puts the link into the unit's list for its own moment; one of TRIG_RIGHTNOW first runs, seeing `firedAt`.
void RegisterClassEffect(CombatField& field, BUFF_TRIG firedAt, CombatUnit& unit, BuffEffectLink& link);

// Runs the effects that are registered for the moment. Those of a dead unit lose a run without running, except at
// TRIG_DEAD and TRIG_KILL.
void TrigBuffEffect(CombatField& field, BUFF_TRIG moment, CombatUnit& unit);

// Undoes the effect if it has run, and takes it off the unit's list.
void RemoveTrigBuffEffect(CombatField& field, CombatUnit& unit, BuffEffectLink& link);

}  // namespace rules
