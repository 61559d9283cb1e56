/*
 * Effects that lay, remove or retune other buffs. The laying ones choose their receivers through
 * the targeting rules, then hand each to PutBuff, which adds the buff named by the effect's param.
 * They do nothing at the exit call, so a buff once laid outlives the one that laid it. Only
 * ChangeBuffRate takes its change back, using the list kept on its link.
 */
#include "rules/combat/buff_triggers.h"
#include "rules/combat/effects/effects.h"
#include "rules/combat/targeting.h"

namespace rules {
namespace {

template <class Enumeration>
Enumeration ValueAs(const EffectCall& call) {
    // A value that is no valid code falls back to 0.
    return Enumeration{AsCode(call.Value()).value_or(0)};
}

// Without a usable param nothing is laid. The new buff inherits the level of the buff that carries
// this effect.
void PutBuff(const EffectCall& call, CombatUnit& target) {
    if (const auto tmplId = call.Param() ? AsCode(*call.Param()) : std::nullopt)
        AddCombatUnitBuff(call.field, call.unit, target, *tmplId, call.link.m_tBuffLink->m_tBuff->m_nLevel);
}

bool PutBuffToOne(const EffectCall& call, APPLY_TYPE side) {
    if (call.IsExit()) return true;
    const KungfuApply apply{.m_nType = side, .m_nRequire = ValueAs<APPLY_REQUIRE>(call)};
    // Finding no target still counts as having acted, since the caller gets true either way.
    if (auto* target = GetKungfuApplyTarget(call.field, call.unit, apply)) PutBuff(call, *target);
    return true;
}

// Null for a row of another type, for a value that is no code and for a buff that the unit does
// not carry.
Buff* NamedBuff(const CombatUnit& unit, const EffectTmplParam& row) {
    const auto tmplId = AsCode(row.m_nValue);
    return row.m_nType == EFFECT_PARAMTYPE::TYPE_BUFF_ID && tmplId ? unit.GetBuffById(*tmplId) : nullptr;
}

}  // namespace

bool PutBuffToFriends(const EffectCall& call) {
    if (call.IsExit()) return true;
    UnitList friends;
    // The receivers are all gathered before the first buff is laid, so what one buff sets off
    // cannot alter the choice.
    GetKungfuApplyRange(call.field, call.unit, ValueAs<APPLY_RANGE>(call), friends, APPLY_REQUIRE{});
    for (auto* unit : friends) PutBuff(call, *unit);
    return true;
}

bool PutBuffToOneEnemy(const EffectCall& call) {
    return PutBuffToOne(call, APPLY_TYPE::ENEMY_NOHARM);
}

bool PutBuffToOneFriend(const EffectCall& call) {
    return PutBuffToOne(call, APPLY_TYPE::FRIENDS);
}

bool RemoveBuffByType(const EffectCall& call) {
    if (call.IsExit()) return true;
    for (const auto& links : call.unit.m_tBuffLinks.m_tLists)
        for (const auto& link : links)
            if (call.Param() == static_cast<double>(link->m_tBuff->m_tBuffTmpl->m_nType))
                RemoveBuff(call.field, call.unit, *link);
    return true;
}

// The touched buffs stay listed after a removal, as on the server.
bool ChangeBuffRate(const EffectCall& call) {
    // With value 200, param 1 gives +200 and another param -200. The exit call works out the same
    // sign and subtracts it once per listed entry, so a buff changed twice is listed twice and
    // corrected twice.
    const double change = call.Param() == 1.0 ? call.Value() : -call.Value();
    if (call.IsExit()) {
        for (auto* buff : call.link.m_tUnitList) buff->m_nRate -= change;
        return true;
    }
    for (const auto& row : call.link.Tmpl().m_tParams) {
        if (auto* buff = NamedBuff(call.unit, row)) {
            buff->m_nRate += change;
            call.link.m_tUnitList.push_back(buff);
        }
    }
    return true;
}

}  // namespace rules
