// What each effect type does. "The carrier" holds the buff; "value" and "param" are the effect's.
#pragma once

#include "rules/combat/buff_handle.h"

namespace rules {

// The carrier's attribute `param` changes by value. The removal takes one application back.
bool ModifyBaseAttrByType(const EffectCall& call);
// The same, on the carrier too, whatever the name says.
bool ModifyEnemyBaseAttrByType(const EffectCall& call);

// `param` more hits, each of value per mille of the hit in progress, in a normal action or in a super.
bool NormalSerieFight(const EffectCall& call);
bool KungfuSerieFight(const EffectCall& call);

// A correction raises what its holder deals and lowers what it takes. These add value to that of...
bool DamageCorrectToEnemyByType(const EffectCall& call);  // each target that meets the conditions;
bool DamageCorrectToEnemyByPos(const EffectCall& call);   // each target whose slot is in the mask `param`;
bool AddDamageToBackEnemys(const EffectCall& call);       // each unit behind a target, which becomes a target too;
bool DamageCorrectToSelf(const EffectCall& call);         // a defender that leads in `param`, with value as its chance.
// The carrier's correction grows by `param` and a draw from 0 to value.
bool DamageFloatingCorrectToEnemyByType(const EffectCall& call);

// Hit points of...
bool AgainstHarm(const EffectCall& call);            // the attacker, who gets harm back but is never killed by it;
bool DamageCorrectBySelfHp(const EffectCall& call);  // the opponent, by the carrier's lead in `param`;
bool ModifyEnemyHp(const EffectCall& call);          // each target, by a share of what it has left;
bool CompensateHpByHarm(const EffectCall& call);     // the carrier, by a share of the damage that it dealt;
bool ModifyHpByMax(const EffectCall& call);          // the carrier, by a share of its maximum;
bool ModifyHpByAttr(const EffectCall& call);         // the carrier, by a share of the caster's attribute `param`;
bool Revive(const EffectCall& call);                 // the carrier, set to value. The dead stay dead.

// Lay the buff `param` on the friends within the range value, or on one unit chosen by the requirement value.
bool PutBuffToFriends(const EffectCall& call);
bool PutBuffToOneEnemy(const EffectCall& call);
bool PutBuffToOneFriend(const EffectCall& call);
// Undoes the carrier's buffs of the type `param`.
bool RemoveBuffByType(const EffectCall& call);
// Raises (`param` 1) or lowers the chance of the carrier's buffs that the TYPE_BUFF_ID rows name.
bool ChangeBuffRate(const EffectCall& call);

}  // namespace rules
