/*
 * Keeps, for each unit and moment, a list of effect links and runs them when that moment comes. A
 * link is registered once, runs through the handler for its type, counts its runs down and drops
 * off the list after the last. Two status bits steer this: REGISTER says that the link is waiting,
 * EFFECT that its handler was called and must be called again to undo it.
 */
#include "rules/combat/effect_links.h"

#include <algorithm>

#include "rules/combat/buff_handle.h"

namespace rules {
namespace {

using enum BUFF_TRIG;

// A handler that returns false leaves no entry in the cost log, though its call still counts as a
// run.
void CallHandler(EffectHandler handler, const EffectCall& call) {
    if (!handler(call)) return;
    call.field.AddCost({call.unit.m_nID, CHANGE_TYPE::EFFECT, static_cast<double>(call.link.Tmpl().m_nId),
                        call.IsExit() ? Cost::EFFECT_UNDONE : Cost::EFFECT_APPLIED});
}

void TrigBuffEffectLink(CombatField& field, BUFF_TRIG moment, CombatUnit& unit, BuffEffectLink& link) {
    if (!unit.Alive() && moment != TRIG_DEAD && moment != TRIG_KILL) return;
    const auto handler = FindEffectHandler(link.Tmpl().m_nType);
    if (!handler) return;
    // Set before the call and whatever the handler returns, so a removal later makes the exit
    // call.
    link.m_nStatus |= BUFF_STATUS::EFFECT;
    CallHandler(handler, {field, moment, unit, link});
}

// True when that was the last run. What the effect applied stays until its buff is removed.
bool CountRun(BuffEffectLink& link) {
    // With 2 runs left the first call leaves 1 and returns false, the second reaches 0 and returns
    // true. INT32_MIN is kept out because decrementing it would overflow.
    if (link.m_nRound == ENDLESS_RUNS || link.m_nRound == INT32_MIN || --link.m_nRound != 0) return false;
    link.m_nStatus &= ~BUFF_STATUS::REGISTER;
    return true;
}

}  // namespace

void RegisterClassEffect(CombatField& field, BUFF_TRIG firedAt, CombatUnit& unit, BuffEffectLink& link) {
    auto& links = unit.m_tEffectLinks[link.m_nTrig];
    // Registering a listed link again only refills its runs; it neither runs now nor is listed
    // twice.
    if (std::ranges::find(links, &link) != links.end()) {
        link.m_nRound = link.Tmpl().m_nRound;
        return;
    }
    link.m_nStatus |= BUFF_STATUS::REGISTER;
    if (link.m_nTrig == TRIG_RIGHTNOW) {
        TrigBuffEffectLink(field, firedAt, unit, link);
        CountRun(link);
    }
    links.push_back(&link);
}

void TrigBuffEffect(CombatField& field, BUFF_TRIG moment, CombatUnit& unit) {
    // Handlers add and remove links meanwhile. The server does not adjust the position for that, so neither may we.
    auto& links = unit.m_tEffectLinks[moment];
    for (size_t i = 0; i < links.size();) {
        auto* link = links[i];
        const bool runs = link->m_nRound == ENDLESS_RUNS || link->m_nRound > 0;
        if (runs) TrigBuffEffectLink(field, moment, unit, *link);
        if (runs && CountRun(*link))
            std::erase(links, link);
        else
            ++i;
    }
}

void RemoveTrigBuffEffect(CombatField& field, CombatUnit& unit, BuffEffectLink& link) {
    if (link.m_nStatus & BUFF_STATUS::EFFECT) {
        // Cleared before the handler runs, so a nested removal cannot undo the effect twice. The
        // handler is called directly, past the check for life, so effects of a dead unit are
        // undone too.
        link.m_nStatus &= ~BUFF_STATUS::EFFECT;
        if (const auto handler = FindEffectHandler(link.Tmpl().m_nType))
            CallHandler(handler, {field, TRIG_EXIT, unit, link});
    }
    if (!(link.m_nStatus & BUFF_STATUS::REGISTER)) return;
    std::erase(unit.m_tEffectLinks[link.m_nTrig], &link);
    link.m_nStatus = 0;
}

}  // namespace rules
