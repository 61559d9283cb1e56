/*
 * Takes a buff from being laid to firing and being undone. A link is filed on the target under the
 * buff's moment; when that moment is raised, it rolls and, on success, registers its effects,
 * which run at moments of their own. The EFFECT flag bars a fired link from rolling again until
 * RemoveBuff clears it. Since a firing buff may lay others, a depth counter on the field and a cap
 * on each list end runaway chains.
 */
#include "rules/combat/buff_triggers.h"

#include <algorithm>

#include "base/script_error.h"
#include "rules/combat/effect_links.h"

namespace rules {
namespace {

// Only a buff that keeps laying itself comes near these.
constexpr int32_t MAX_BUFF_DEPTH = 100;
// Needed beside the depth limit: a pass over a list also meets links appended meanwhile, so a
// chain can grow there without nesting deeper.
constexpr size_t MAX_LINKS_PER_MOMENT = 20'000;

// Counts nested layings for one field. The test precedes the increment because a constructor that
// throws gets no destructor call, and the counter must stay balanced.
class DepthGuard {
public:
    DepthGuard(CombatField& field, int32_t tmplId) : m_depth(field.m_nBuffDepth) {
        if (m_depth == MAX_BUFF_DEPTH) base::Raise("buff {} is laid without end", tmplId);
        ++m_depth;
    }
    // A copy would lower the counter a second time.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --m_depth; }

private:
    int32_t& m_depth;
};

BUFF_TRIG MomentOf(const Buff& buff) {
    return buff.m_tBuffTmpl->m_tTrig.m_nTrig;
}

// Searches one list, the same that AppendLink files the buff under.
BuffLink* FindLink(CombatUnit& target, const BuffPtr& buff) {
    const auto& links = target.m_tBuffLinks[MomentOf(*buff)];
    const auto found = std::ranges::find(links, buff, &BuffLink::m_tBuff);
    return found == links.end() ? nullptr : found->get();
}

// Stores the address of `link`, so the link must already be in its final place.
void AddEffectToLink(BuffLink& link) {
    for (const auto& effect : link.m_tBuff->m_tEffectMap)
        link.m_tEffLinks.push_back({.m_nTrig = effect->m_tEffectTmpl->m_nTrig,
                                    .m_nRound = effect->m_tEffectTmpl->m_nRound,
                                    .m_tEffect = effect,
                                    .m_tBuffLink = &link});
}

// The list holds pointers, so its growth leaves existing links where they are.
BuffLink& AppendLink(CombatUnit& unit, CombatUnit& target, const BuffPtr& buff) {
    auto& links = target.m_tBuffLinks[MomentOf(*buff)];
    if (links.size() == MAX_LINKS_PER_MOMENT) base::Raise("buff {} is laid without end", buff->m_nTmplId);
    auto& link = *links.emplace_back(std::make_unique<BuffLink>(BuffLink{.m_nTrig = MomentOf(*buff),
                                                                         .m_nRound = buff->m_nDestroyTime,
                                                                         .m_nStatus = BUFF_STATUS::REGISTER,
                                                                         .m_tBuff = buff,
                                                                         .m_tUnit = &unit}));
    AddEffectToLink(link);
    return link;
}

void ClassBuffEffect(CombatField& field, BUFF_TRIG moment, CombatUnit& unit, BuffLink& link) {
    for (auto& effectLink : link.m_tEffLinks) RegisterClassEffect(field, moment, unit, effectLink);
}

void TrigBuffLink(CombatField& field, BUFF_TRIG moment, CombatUnit& unit, BuffLink& link) {
    if (link.m_nTrig != moment || link.m_nStatus & BUFF_STATUS::EFFECT) return;
    // Rate 30 fires on 1 to 30. A failed roll leaves the link waiting for the next time the moment
    // is raised. Links ruled out above draw nothing; a draw for them would shift every later
    // random number.
    if (field.m_context.m_random.Draw(1, 100) > link.m_tBuff->m_nRate) return;
    // Set before the effects are registered, so that a nested raise of the same moment cannot fire
    // this link twice.
    link.m_nStatus |= BUFF_STATUS::EFFECT;
    link.m_nLast = link.m_tBuff->m_nLastTime;
    ClassBuffEffect(field, moment, unit, link);
}

// The unit counts as both layer and carrier of what it brought.
void AddBuffOutOfCombat(CombatField& field, CombatUnit& unit) {
    for (const auto& buff : unit.m_tBuffs) AddBuffToLink(field, unit, unit, buff);
}

}  // namespace

void ApplyBuffBeforeCombat(CombatField& field) {
    for (auto* team : field.Teams())
        for (auto& [pos, unit] : team->m_tUnitMap) AddBuffOutOfCombat(field, unit);
}

// Whether the target already has the buff is asked before CreateUnitBuff, which may change the
// answer. The guard also covers whatever the new buff sets off at once.
void AddCombatUnitBuff(CombatField& field, CombatUnit& unit, CombatUnit& target, int32_t tmplId, int32_t level) {
    const DepthGuard guard(field, tmplId);
    const bool stacks = field.m_context.m_buffs.GetBuff(target.m_nID, tmplId) != nullptr;
    const auto buff = field.m_context.CreateUnitBuff(target.m_nID, tmplId, level);
    if (stacks)
        StackBuffToLink(field, unit, target, buff);
    else if (buff)
        AddBuffToLink(field, unit, target, buff);
}

// TrigBuffLink turns away a link of any other moment, which then simply waits in its list.
void AddBuffToLink(CombatField& field, CombatUnit& unit, CombatUnit& target, const BuffPtr& buff) {
    if (!FindLink(target, buff)) TrigBuffLink(field, BUFF_TRIG::TRIG_RIGHTNOW, target, AppendLink(unit, target, buff));
}

void StackBuffToLink(CombatField& field, CombatUnit& unit, CombatUnit& target, const BuffPtr& buff) {
    auto* known = FindLink(target, buff);
    auto& link = known ? *known : AppendLink(unit, target, buff);
    link.m_nRound = buff->m_nDestroyTime;
    link.m_nLast = buff->m_nLastTime;
    if (link.m_nTrig != BUFF_TRIG::TRIG_RIGHTNOW) return;
    // Without this, a link that had fired would be refused by the roll below, and its old effects
    // would remain. The new roll can fail, which leaves the buff without effect for now.
    RemoveBuff(field, target, link);
    TrigBuffLink(field, BUFF_TRIG::TRIG_RIGHTNOW, target, link);
}

void TrigUnitBuff(CombatField& field, BUFF_TRIG moment, CombatUnit& unit) {
    // By position: a buff that fires may lay another, which this same pass must meet.
    const auto& links = unit.m_tBuffLinks[moment];
    // The size is read anew each time, and a link keeps its address even if the list reallocates
    // during the call.
    for (size_t i = 0; i < links.size(); ++i) TrigBuffLink(field, moment, unit, *links[i]);
    TrigBuffEffect(field, moment, unit);
}

void TrigTeamBuff(CombatField& field, BUFF_TRIG moment, CombatTeam& team) {
    // Life is tested inside the loop because the buffs of one unit may kill a later one.
    for (auto& [pos, unit] : team.m_tUnitMap)
        if (unit.Alive()) TrigUnitBuff(field, moment, unit);
}

void TrigBothTeams(CombatField& field, BUFF_TRIG moment) {
    for (auto* team : field.Teams()) TrigTeamBuff(field, moment, *team);
}

void RemoveBuff(CombatField& field, CombatUnit& unit, BuffLink& link) {
    for (auto& effectLink : link.m_tEffLinks) RemoveTrigBuffEffect(field, unit, effectLink);
    // Clears this one bit and keeps the rest of the status, so TrigBuffLink will accept the link
    // again.
    link.m_nStatus &= ~BUFF_STATUS::EFFECT;
}

}  // namespace rules
