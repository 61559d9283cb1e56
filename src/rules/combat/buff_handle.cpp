/*
 * Looks up the function behind an effect type and supplies the tests and conversions that handlers
 * share. An effect's condition rows are split into those on the carrier and those on the other
 * side; each call checks one group, row by row. The configuration gives codes and masks as
 * doubles, which are turned into integers here before use.
 */
#include "rules/combat/buff_handle.h"

#include <algorithm>

#include "base/number.h"
#include "rules/combat/effects/effects.h"

namespace rules {
namespace {

// Judges one row against the unit passed in, which may be the carrier or its counterpart. A row of
// unknown type counts as met, so it blocks nothing.
bool Meets(const CombatField& field, const CombatUnit& unit, const EffectTmplParam& row) {
    using enum EFFECT_PARAMTYPE;
    const double value = row.m_nValue;
    switch (row.m_nType) {
        case TYPE_ATTACK_STRATEGY: return static_cast<int32_t>(unit.m_nStrategy) == value;
        // The value is per mille of the maximum: with 300 and a maximum of 2000, 600 HP meets the
        // row and 601 does not.
        case TYPE_LEFT_HP: return unit.m_nHP <= unit.Attr(FightAttr::MaxHP) * value / COMBAT_BASE_UNIT;
        case TYPE_TYPE_PROF:
            return unit.m_unitTmpl && MaskHolds(value, static_cast<int32_t>(unit.m_unitTmpl->m_nProfession));
        case TYPE_COMBAT_TYPE: return MaskHolds(value, static_cast<int32_t>(field.GetCombatSource()));
        case TYPE_ROLE: return unit.m_nRole == value;
        // Value 0 rejects a negative last damage, and a value above 0 a positive one. A last
        // damage of -50 thus fails 0 and passes 1, while 0 passes both.
        case TYPE_HARM_OR_TREAT:
            return !(value == 0 && unit.m_nLastDamage < 0) && !(value > 0 && unit.m_nLastDamage > 0);
        default: return true;
    }
}

}  // namespace

// A new effect type needs a case here, or it is treated as one that does nothing.
EffectHandler FindEffectHandler(BUFFDEFINES type) {
    using enum BUFFDEFINES;
    switch (type) {
        case buff_eff_modify_attr_by_type: return ModifyBaseAttrByType;
        case buff_eff_modify_enemys_attr_by_type: return ModifyEnemyBaseAttrByType;
        case buff_eff_normal_serie: return NormalSerieFight;
        case buff_eff_kungfu_serie: return KungfuSerieFight;
        case buff_eff_damage_correct_to_enemys_by_type: return DamageCorrectToEnemyByType;
        case buff_eff_damage_correct_to_enemys_by_pos: return DamageCorrectToEnemyByPos;
        case buff_eff_bounce_harm: return AgainstHarm;
        case buff_eff_damage_floating_correct_to_enemys_by_type: return DamageFloatingCorrectToEnemyByType;
        case buff_eff_add_damage_to_back_enemys: return AddDamageToBackEnemys;
        case buff_eff_correct_by_selfhp: return DamageCorrectBySelfHp;
        case buff_eff_append_damage_by_attr_by_type: return DamageCorrectToSelf;
        case buff_eff_compensate_hp: return CompensateHpByHarm;
        case buff_eff_revive: return Revive;
        case buff_eff_hpbymax: return ModifyHpByMax;
        case buff_eff_modify_enemys_hp: return ModifyEnemyHp;
        case buff_eff_hpbyattr: return ModifyHpByAttr;
        case buff_eff_removebuff: return RemoveBuffByType;
        case buff_eff_add_friends_buff: return PutBuffToFriends;
        case buff_eff_add_enemy: return PutBuffToOneEnemy;
        case buff_eff_add_friend: return PutBuffToOneFriend;
        case buff_eff_change_rate: return ChangeBuffRate;
        default: return nullptr;
    }
}

// Rows of the group not asked for pass untested, so an effect with no rows for that side
// qualifies.
bool CheckConditionType(const CombatField& field, const CombatUnit& unit, const BuffEffectTmpl& effect, bool self) {
    return std::ranges::all_of(effect.m_tParams, [&](const EffectTmplParam& row) {
        const bool aboutCarrier = row.m_nParam == 0.0;
        return aboutCarrier != self || Meets(field, unit, row);
    });
}

// The comparison is made on the double: 12.0 gives 12, while no integer equals 12.5.
std::optional<int32_t> AsCode(double number) {
    const int32_t code = base::ToInt(number);
    return code == number ? std::optional(code) : std::nullopt;
}

// The range test keeps the shift within 0 to 63. Mask 5 is binary 101, so it holds members 1 and 3
// but not 2.
bool MaskHolds(double mask, int32_t member) {
    return member >= 1 && member <= 64 && (base::ToInt64(mask) >> (member - 1) & 1) != 0;
}

// A missing parameter and a fractional one both become 0, and IsFightAttr then decides.
std::optional<FightAttr> EffectCall::ParamAttr() const {
    const FightAttr attr{AsCode(Param().value_or(0)).value_or(0)};
    return IsFightAttr(attr) ? std::optional(attr) : std::nullopt;
}

// The lead must be strict: 120 against 100 gives 20, but 100 against 100 gives nothing, so a
// result is above 0.
std::optional<double> EffectCall::LeadOverOpponent() const {
    const auto attr = ParamAttr();
    if (!attr || !unit.m_Enemy || !(unit.Attr(*attr) > unit.m_Enemy->Attr(*attr))) return std::nullopt;
    return unit.Attr(*attr) - unit.m_Enemy->Attr(*attr);
}

bool EffectCall::CarrierQualifies() const {
    return CheckConditionType(field, unit, link.Tmpl(), true);
}

}  // namespace rules
