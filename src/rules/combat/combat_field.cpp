/*
 * Runs a battle from start to result. StartCombat stores the strategy, seeds the generator and
 * fits the units to the terrain; it then computes the rounds at once, or opens a playback and
 * leaves them to Update. CombatEnd settles the result, and ShowResult arms a delay after which
 * Update leaves the scene. Scripted battles also pause in AwaitStrategy until SetStrategy answers.
 */
#include "rules/combat/combat_field.h"

#include <algorithm>

#include "base/script_error.h"
#include "rules/combat/buff_triggers.h"
#include "rules/combat/trace.h"

namespace rules {
namespace {

constexpr double RESULT_DELAY = 1;

double TerrainGain(const CombatField& field, const CombatUnit& unit) {
    const auto terrain = field.GetFieldType();
    if (terrain < TERRAIN_TYPE::GRASS || terrain > TERRAIN_TYPE::RIVER) return 0;
    return field.m_context.m_rangers.GetTerrainFactor(terrain, unit.m_nAdapt).value_or(0);
}

void AdaptToTerrain(CombatUnit& unit, double gain) {
    using enum FightAttr;
    // Taken before the scaling moves the maximum. With gain 0.1 a full unit at 1000 rises to 1100
    // and one at 600 stays; with -0.1 one at 950 falls to 900.
    const bool unhurt = unit.m_nHP == unit.Attr(MaxHP);
    for (const auto attr : {MaxHP, PhysicAtk, Intelligence}) unit.m_cmbtAttr[attr] *= 1 + gain;
    unit.m_nHP = unhurt ? unit.Attr(MaxHP) : std::min(unit.m_nHP, unit.Attr(MaxHP));
}

}  // namespace

void CombatField::StartCombat(FieldStrategy strategy) {
    DebugPrintAction("StartCombat");
    m_fieldStrategy = std::move(strategy);
    InitField();
    AddFieldEffect();
    if (m_fieldStrategy.nType == PLAY_TYPE::AUTO_RECORD) {
        Begin();
        m_rounds.Compute();
        return;
    }
    m_CombatPlayer = m_host.CreatePlayback(*this);
    // The base CombatHost returns null here, so it can serve AUTO_RECORD alone.
    base::Require(m_CombatPlayer, "playback of a shown battle");
    m_opening = Open();
    m_opening->Start();
    m_opening->Rethrow();
}

void CombatField::InitField() {
    m_context.m_random.Seed(Record().m_nRandomSeed);
    m_bAutoCombat = m_fieldStrategy.nType != PLAY_TYPE::MANUAL_PLAY || m_host.PrefersAutoCombat();
}

void CombatField::AddFieldEffect() {
    for (auto* team : Teams())
        for (auto& [pos, unit] : team->m_tUnitMap) AdaptToTerrain(unit, TerrainGain(*this, unit));
}

base::Task CombatField::Open() {
    base::Pause opening;
    m_CombatPlayer->EnterCombat(opening.Token());
    co_await opening;
    // The battle screen has no exit, so the rounds run even after a faulty buff.
    base::Protected([this] { Begin(); });
    base::Protected([this] { m_rounds.Show(); });
}

void CombatField::Begin() {
    m_host.AnnounceStart(m_fieldStrategy.nType);
    ApplyBuffBeforeCombat(*this);
    TrigBothTeams(*this, BUFF_TRIG::TRIG_BEFORE_FIELD);
}

void CombatField::Update(double seconds) {
    if (m_bAbandoned) return;
    if (m_nResultDelay && (*m_nResultDelay -= seconds) < CLOCK_SLACK) {
        m_nResultDelay.reset();
        LeaveScene();
    } else {
        m_rounds.Update(seconds);
    }
}

void CombatField::Abandon() {
    m_bAbandoned = true;
    m_opening.reset();
    m_rounds.Stop();
}

base::Task CombatField::AwaitStrategy(const CombatUnit& unit) {
    base::Pause answer;
    // Registered before the host is asked, so that an answer from within AskForStrategy finds it.
    m_tStrategyWaits.push_back(answer.Token());
    m_host.AskForStrategy(unit.m_nID);
    co_await answer;
    if (m_nStrategyPos > 0) CastSuper(m_nStrategyPos);
}

void CombatField::SetStrategy(int32_t pos) {
    m_nStrategyPos = pos;
    // The list is emptied before the calls, since a resumed action may run on to its next wait and
    // add to it.
    for (const auto& resume : std::exchange(m_tStrategyWaits, {})) resume();
}

void CombatField::CastSuper(int32_t pos, TEAM_TYPE side) {
    auto& team = Team(side);
    auto* unit = team.UnitAt(pos);
    const double cost = m_context.m_config.nSuperConsume;
    // At a cost of 100 a gauge of 250 keeps 150, yet a second call for the same unit is refused
    // while its status is READY.
    if (team.m_nSuper < cost || !unit || unit->m_nSuperStatus != SUPER_STATUS::NORMAL) return;
    DebugPrintAction("CastSuper", "unit {}", unit->m_nID);
    m_tActionList.push_front({unit, ACTION_STRATEGY::SUPER});
    unit->m_nSuperStatus = SUPER_STATUS::READY;
    team.ChangeSuper(-cost);
    if (!m_CombatPlayer) return;
    m_CombatPlayer->ReadySuper(*unit, true);
    m_CombatPlayer->UpdateHeadPanel();
    m_CombatPlayer->UpdateSuperBar();
}

void CombatField::AddCost(const Cost& cost) const {
    if (m_CombatPlayer) m_CombatPlayer->AddCost(cost);
}

// With a limit of 30 the battle ends when the counter reaches 31, so round 30 is still fought.
bool CombatField::CheckCombatEnd() const {
    return Record().m_TeamAtk->CheckAllDead() || Record().m_TeamDef->CheckAllDead() || m_nRound > Record().m_nMaxRound;
}

void CombatField::CombatEnd() {
    // Both teams dead, or the round limit passed with defenders alive, counts as a loss.
    const bool won = Record().m_TeamDef->CheckAllDead() && !Record().m_TeamAtk->CheckAllDead();
    m_fieldStrategy.combatRecord.m_nResult = won ? RESULT_TYPE::WIN : RESULT_TYPE::LOSE;
    DebugPrintAction("CombatEnd", "{} in round {}", won ? "won" : "lost", m_nRound);
    m_host.Reseed();
    if (m_fieldStrategy.nType == PLAY_TYPE::MANUAL_PLAY || m_fieldStrategy.nType == PLAY_TYPE::AUTO_RECORD)
        m_host.CombatEnd(*this);
    else
        ShowResult();
}

void CombatField::ShowResult() {
    m_nResultDelay = RESULT_DELAY;
}

// The callback is moved out before it runs, so it fires once and may replace m_fieldStrategy
// without destroying itself.
void CombatField::LeaveScene() {
    if (m_fieldStrategy.nType != PLAY_TYPE::PREGEN_PLAY)
        m_host.OpenResult();
    else if (const auto callBack = std::exchange(m_fieldStrategy.endCallBack, {}))
        callBack();
    else
        m_host.Leave();
}

}  // namespace rules
