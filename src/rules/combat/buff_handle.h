// The table from effect type to handler, and what every handler is given.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// One run of an effect on its carrier, or, at TRIG_EXIT, its undoing.
struct EffectCall {
    CombatField& field;
    BUFF_TRIG moment;
    CombatUnit& unit;
    BuffEffectLink& link;

    bool IsExit() const { return moment == BUFF_TRIG::TRIG_EXIT; }
    double Value() const { return link.m_tEffect->m_nValue; }
    // `Value` per mille of an amount.
    double ShareOf(double amount) const { return amount * Value() / COMBAT_BASE_UNIT; }
    bool IsAbsolute() const { return link.Tmpl().m_nOper == EFFECTTMPL_OPER::OPER_ABS; }
    bool IsPerMille() const { return link.Tmpl().m_nOper == EFFECTTMPL_OPER::OPER_PERCENT; }

    const std::optional<double>& Param() const { return link.Tmpl().m_nParam; }
    // Nothing unless the parameter names an attribute.
    std::optional<FightAttr> ParamAttr() const;
    // By how much the carrier exceeds its opponent in that attribute; nothing unless it does.
    std::optional<double> LeadOverOpponent() const;

    // Whether the carrier meets the effect's own conditions.
    bool CarrierQualifies() const;
};

// True when the effect counts as having acted, so that the playback shows it.
using EffectHandler = bool (*)(const EffectCall&);

// Null for the types that do nothing.
EffectHandler FindEffectHandler(BUFFDEFINES type);

// Tests the effect's conditions on its carrier (`self`) or those on the other side.
bool CheckConditionType(const CombatField& field, const CombatUnit& unit, const BuffEffectTmpl& effect, bool self);

// An id or a code that the configuration gives as a number; nothing for a fraction.
std::optional<int32_t> AsCode(double number);
// Whether bit `member` - 1 of the mask is set.
bool MaskHolds(double mask, int32_t member);

}  // namespace rules
