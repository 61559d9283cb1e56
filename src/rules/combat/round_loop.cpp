/*
 * Sorts the living units into a queue at the start of a round and takes them off its front in
 * groups until the battle ends. NextRound fills the queue and runs straight into NextGroup, and
 * MoveOn picks between the next group and the next round. A computed battle runs each action
 * inside NextGroup. A shown one parks them in m_curActionList, and Update starts and drops them by
 * the group's clock.
 */
#include "rules/combat/round_loop.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "base/script_error.h"
#include "rules/combat/action.h"
#include "rules/combat/buff_triggers.h"
#include "rules/combat/combat_field.h"
#include "rules/combat/trace.h"

namespace rules {
namespace {

constexpr double SECONDS_BETWEEN_MEMBERS = 0.5;
constexpr int32_t END_CHECKS_PER_GROUP = 5;

// A super stands alone on both sides: it neither joins a running group nor lets a later action
// join it.
bool Joins(const SingleAction& member, const SingleAction& next) {
    return member.nStrategy != ACTION_STRATEGY::SUPER && next.nStrategy != ACTION_STRATEGY::SUPER &&
           member.actUnit->m_Team == next.actUnit->m_Team;
}

void CleanSuperCold(CombatTeam& team) {
    for (auto& [pos, unit] : team.m_tUnitMap) unit.m_nSuperStatus = SUPER_STATUS::NORMAL;
}

void TraceActionList(const ActionList& actions) {
    if (base::GetLogLevel() != base::LogLevel::All) return;
    std::vector<int64_t> ids;
    for (const auto& action : actions) ids.push_back(action.actUnit->m_nID);
    DebugPrintAction("InitActionList", "{}", ids);
}

}  // namespace

void InitActionList(CombatField& field) {
    auto& actions = field.m_tActionList;
    actions.clear();
    for (auto* team : field.Teams())
        for (auto& [pos, unit] : team->m_tUnitMap)
            if (unit.Alive()) actions.push_back({&unit, ACTION_STRATEGY::NORMAL});
    // Descending by tuple: at equal speed true beats false, which puts the attack team first.
    std::ranges::sort(actions, std::greater{}, [](const SingleAction& action) {
        const auto& unit = *action.actUnit;
        return std::tuple(unit.Attr(FightAttr::Speed), unit.Side() == TEAM_TYPE::ATTACK, unit.m_nPos);
    });
    TraceActionList(actions);
}

void RemoveFromActionList(CombatField& field, const CombatUnit& unit) {
    std::erase_if(field.m_tActionList, [&](const SingleAction& action) { return action.actUnit->m_nID == unit.m_nID; });
}

void RoundLoop::Compute() {
    // The first group has already acted when the end is first tested.
    NextRound();
    while (!m_field.CheckCombatEnd()) MoveOn();
    m_field.CombatEnd();
}

void RoundLoop::Show() {
    m_bShowing = true;
    NextRound();
}

void RoundLoop::Stop() {
    m_bShowing = false;
    m_curActionList.clear();
}

void RoundLoop::Update(double seconds) {
    if (!m_bShowing) return;
    m_nGroupTime += seconds;
    StartDueActions();
    DropEndedActions();
    CheckGroupEnd();
}

void RoundLoop::NextRound() {
    ++m_field.m_nRound;
    DebugPrintAction("NextRound", "{}", m_field.m_nRound);
    // The queue is sorted before the buffs of the round's start fire, so a speed that they change
    // does not by itself reorder this round.
    InitActionList(m_field);
    if (m_field.m_CombatPlayer) m_field.m_CombatPlayer->UpdateRound(m_field.m_nRound);
    for (auto* team : m_field.Teams()) CleanSuperCold(*team);
    TrigRoundMoment(BUFF_TRIG::TRIG_BEFORE_BIG_ROUND);
    NextGroup();
}

void RoundLoop::NextGroup() {
    DebugPrintAction("NextGroup");
    m_nGroupTime = 0;
    auto& actions = m_field.m_tActionList;
    std::optional<SingleAction> member;
    // The front is read afresh on each pass, so a change that an action just run made to the queue
    // counts at once.
    for (int32_t count = 0; !actions.empty() && (!member || Joins(*member, actions.front())); ++count) {
        member = actions.front();
        actions.pop_front();
        if (m_bShowing) {
            // The third member has count 2 and so starts 1.0 second into the group.
            m_curActionList.push_back({*member, count * SECONDS_BETWEEN_MEMBERS});
        } else {
            auto task = DoAction(m_field, *member->actUnit, member->nStrategy);
            task.Start();
            task.Rethrow();
        }
    }
}

void RoundLoop::MoveOn() {
    if (!m_field.m_tActionList.empty()) return NextGroup();
    TrigRoundMoment(BUFF_TRIG::TRIG_AFTER_BIG_ROUND);
    NextRound();
}

void RoundLoop::TrigRoundMoment(BUFF_TRIG moment) {
    // The battle screen has no exit, so a faulty buff must not keep its rounds from passing.
    if (m_bShowing)
        base::Protected([&] { TrigBothTeams(m_field, moment); });
    else
        TrigBothTeams(m_field, moment);
}

void RoundLoop::StartDueActions() {
    for (auto& [action, startsAt, task] : m_curActionList) {
        if (task || m_nGroupTime < startsAt - CLOCK_SLACK) continue;
        task = DoAction(m_field, *action.actUnit, action.nStrategy);
        task->Start();
    }
}

void RoundLoop::DropEndedActions() {
    // A member that has not started has no task and stays, which keeps the group open until its
    // turn has come.
    std::erase_if(m_curActionList, [](const RunningAction& running) {
        return running.m_fieldTimeLine && running.m_fieldTimeLine->Done();
    });
}

// Between groups the end is tested on each update, and the fifth test without an end moves the
// battle on. If the list empties in one update with the counter at 0, the next group comes four
// updates later.
void RoundLoop::CheckGroupEnd() {
    if (!m_curActionList.empty()) return;
    if (m_field.CheckCombatEnd()) {
        // Stopping first makes later updates return at once, so CombatEnd is not reached again
        // from here.
        Stop();
        m_field.CombatEnd();
    } else if (++m_nEndChecks == END_CHECKS_PER_GROUP) {
        m_nEndChecks = 0;
        MoveOn();
    }
}

}  // namespace rules
