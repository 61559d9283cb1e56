#include "rules/combat/effects/effects.h"

namespace rules {
namespace {

bool ModifyBaseAttr(const EffectCall& call) {
    const auto attr = call.ParamAttr();
    if (!attr) return false;
    if (!call.IsExit()) call.link.m_nDelta = call.Value();

    // A share is taken of the attribute as the unit came, so terrain and other buffs do not enlarge it.
    const double delta = call.link.m_nDelta;
    const double change = call.IsAbsolute() ? delta : call.unit.m_finalAttr[*attr] * delta / COMBAT_BASE_UNIT;
    double& current = call.unit.m_cmbtAttr[*attr];
    if (call.IsAbsolute() || call.IsPerMille())
        current += call.IsExit() ? -change : change;
    else
        current = 0;
    return true;
}

}  // namespace

bool ModifyBaseAttrByType(const EffectCall& call) {
    return (call.IsExit() || call.CarrierQualifies()) && ModifyBaseAttr(call);
}

bool ModifyEnemyBaseAttrByType(const EffectCall& call) {
    return ModifyBaseAttrByType(call);
}

}  // namespace rules
