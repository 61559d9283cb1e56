// The use of a skill: its targets, the buffs that it lays, and the fight in which its hits fall.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Uses the unit's active skill; a super or an equipment skill that finds no target gives way to a plainer one.
base::Task AttackKungfu(CombatField& field, CombatUnit& unit);

// Works the unit's hit list off against its target list.
base::Task DoFight(CombatField& field, CombatUnit& unit);

// Appends `count` hits of one formula value.
void AddHits(CombatUnit& unit, double count, double value);

// Clears the roles of the unit and its targets, its target list and its hits.
void LeaveFight(CombatUnit& unit);

// Lets the playback of a shown battle play one step of the unit's action, and waits for it.
using PlaybackStep = bool (CombatPlayback::*)(const CombatUnit&, base::ResumeToken);
base::Task Play(CombatField& field, PlaybackStep step, const CombatUnit& unit);

}  // namespace rules
