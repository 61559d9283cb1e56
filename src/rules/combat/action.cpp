/*
 * Runs one unit's turn as a coroutine: preparation, attack, aftermath. The steps share state on
 * the unit, namely its strategy, its current skill and its target lists, so the strategy has to be
 * set before the first of them. The aftermath feeds the team's gauge and then lets supers be
 * chosen from it. Playback calls are made just where the field has a player, so a fight also runs
 * without one.
 */
#include "rules/combat/action.h"

#include <algorithm>

#include "rules/combat/buff_triggers.h"
#include "rules/combat/fight.h"
#include "rules/combat/trace.h"

namespace rules {
namespace {

void BeforeAction(CombatField& field, CombatUnit& unit) {
    DebugPrintAction("BeforeAction");
    const bool super = unit.m_nStrategy == ACTION_STRATEGY::SUPER;
    if (super) unit.m_nSuperStatus = SUPER_STATUS::COLD;
    if (auto* playback = field.m_CombatPlayer.get()) {
        if (super) playback->ReadySuper(unit, false);
        playback->UpdateHeadPanel();
        playback->UpdateSuperBar();
    }
    TrigUnitBuff(field, BUFF_TRIG::TRIG_BEFORE_ROUND, unit);
}

// A unit told to use its super but lacking one falls back on its plain skill. The task is handed
// on for DoAction to await.
base::Task TakeAction(CombatField& field, CombatUnit& unit) {
    DebugPrintAction("TakeAction");
    const auto* super = unit.m_nStrategy == ACTION_STRATEGY::SUPER ? unit.GetSuperTrick() : nullptr;
    unit.m_activeKungfu = super ? super : unit.GetPlainKungfu();
    return AttackKungfu(field, unit);
}

void GainSuper(const CombatField& field, const CombatUnit& unit) {
    const double gain = unit.Attr(FightAttr::SuperTrickAdd);
    unit.m_Team->ChangeSuper(gain);
    if (field.m_CombatPlayer && unit.Side() == TEAM_TYPE::ATTACK)
        field.m_CombatPlayer->PlaySuperAdd(unit.GetPosWithTeam(), gain);
}

// The target lists are still filled while the after-round buffs run. The gauge is raised before
// the strategies are worked out, so this action's gain can already pay for a super.
base::Task AfterAction(CombatField& field, CombatUnit& unit) {
    DebugPrintAction("AfterAction");
    TrigUnitBuff(field, BUFF_TRIG::TRIG_AFTER_ROUND, unit);
    unit.m_tEnemys.clear();
    unit.m_tFriends.clear();
    GainSuper(field, unit);

    // The attackers choose by themselves only in auto combat; the defenders do so in either case.
    if (field.m_fieldStrategy.nType == PLAY_TYPE::PREGEN_PLAY)
        co_await field.AwaitStrategy(unit);
    else if (field.m_bAutoCombat)
        CalculateStrategy(field, field.Team(TEAM_TYPE::ATTACK));
    CalculateStrategy(field, field.Team(TEAM_TYPE::DEFENCE));

    if (field.m_CombatPlayer) co_await Play(field, &CombatPlayback::RestorePosition, unit);
}

}  // namespace

base::Task DoAction(CombatField& field, CombatUnit& unit, ACTION_STRATEGY strategy) {
    if (!unit.Alive()) co_return;
    DebugPrintAction("DoAction", "unit {} strategy {}", unit.m_nID, static_cast<int32_t>(strategy));
    unit.m_nStrategy = strategy;
    // Errors thrown inside the awaited steps surface here too. A handler may not co_await, so the
    // cleanup is made of plain calls.
    try {
        BeforeAction(field, unit);
        co_await TakeAction(field, unit);
        co_await AfterAction(field, unit);
    } catch (const std::exception& error) {
        base::LogError("the action of unit {} failed: {}", unit.m_nID, error.what());
        LeaveFight(unit);
        unit.m_tFriends.clear();
    }
}

void CalculateStrategy(CombatField& field, CombatTeam& team) {
    auto& queue = team.m_tSuperPrio;
    const double cost = field.m_context.m_config.nSuperConsume;
    // Looks at each place once at most and rereads the gauge every time. With A, B, C queued and A
    // dead, the first turn gives B, C, A and skips A; the second gives C, A, B and casts for B. If
    // the gauge is then short, C is first in line at the next call.
    for (size_t examined = 0; examined < queue.size() && team.m_nSuper >= cost; ++examined) {
        std::rotate(queue.begin(), queue.begin() + 1, queue.end());
        if (queue.back()->Alive()) field.CastSuper(queue.back()->m_nPos, team.m_nTeam);
    }
}

}  // namespace rules
