/*
 * Builds a team from the server's unit records and searches it for targets. CreateCombatTeam
 * places the records of its side in slots, FillUnit copies the figures and creates buffs and
 * skills, and QueueSuperUsers orders the casters once the slots are settled. The searches gather
 * living units with GetExceptUnit, or walk rows and columns through FirstAlive. Units live in the
 * map's nodes, so pointers to them hold until the unit is erased or the team destroyed.
 */
#include "rules/combat/combat_team.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"

namespace rules {
namespace {

void FillUnit(CombatUnit& unit, const CombatContext& context, const UnitInfo& record) {
    unit.m_nID = record.m_nUnitID;
    unit.m_nLevel = record.m_nLevel;
    unit.m_unitTmpl = context.m_rangers.GetRangerTmpl(record.m_nTemplateID);
    // The unit stays in the team all the same, so m_unitTmpl may be null.
    if (!unit.m_unitTmpl) base::Log("can't find the template {} of unit {}", record.m_nTemplateID, unit.m_nID);
    unit.m_nHP = record.m_nInitHp;
    unit.m_nAdapt = record.m_nAdapt;
    unit.m_cmbtAttr = unit.m_finalAttr = record.m_finalAttr;
    for (const auto [tmplId, level] : record.m_tBuffs) {
        if (tmplId <= 0) continue;
        if (auto buff = context.CreateUnitBuff(unit.m_nID, tmplId, level)) unit.m_tBuffs.push_back(std::move(buff));
    }
    for (const auto [tmplId, level] : record.m_tKungfus) {
        if (tmplId <= 0) continue;
        if (auto kungfu = context.m_kungfus.CreateKungfuFromTmpl(tmplId, level))
            unit.m_tKungfus.push_back(std::move(*kungfu));
    }
}

void QueueSuperUsers(CombatTeam& team) {
    for (auto& [pos, unit] : team.m_tUnitMap)
        if (unit.GetSuperTrick()) team.m_tSuperPrio.push_back(&unit);
    // Descending by priority, then by slot: priority 5 in slots 2 and 4 and priority 3 in slot 6
    // give the order 4, 2, 6.
    std::ranges::sort(team.m_tSuperPrio, std::greater{}, [](const CombatUnit* unit) {
        return std::pair(unit->GetSuperTrick()->m_tmpl->m_nPrio, unit->m_nPos);
    });
}

CombatUnit* FirstAlive(CombatTeam& team, int32_t row, std::initializer_list<int32_t> columns) {
    for (const int32_t column : columns)
        if (auto* unit = team.UnitAt(GetPosFromCoord(column, row)); unit && unit->Alive()) return unit;
    return nullptr;
}

// Column 0 tries 0, 1, 2; column 1 tries 1, 2, 0; column 2 tries 2, 1, 0. The column listed twice
// only costs a second look.
CombatUnit* MirrorInRow(CombatTeam& team, int32_t row, int32_t posX) {
    return posX == 0 ? FirstAlive(team, row, {0, 1, 2}) : FirstAlive(team, row, {posX, 2, 1, 0});
}

CombatUnit* FrontThenBack(CombatTeam& team, std::initializer_list<int32_t> columns) {
    auto* front = FirstAlive(team, FRONT_ROW, columns);
    return front ? front : FirstAlive(team, BACK_ROW, columns);
}

// With std::greater this yields the maximum. min_element keeps the first among equals, so in a
// pool from GetExceptUnit ties go to the lowest slot.
template <class Better, class Measure>
CombatUnit* PickBest(const UnitList& pool, Better better, Measure measure) {
    return pool.empty() ? nullptr : *std::ranges::min_element(pool, better, measure);
}

}  // namespace

std::unique_ptr<CombatTeam> CreateCombatTeam(const CombatContext& context, TEAM_TYPE side, double initSuper,
                                             const std::vector<UnitInfo>& records) {
    auto team = std::make_unique<CombatTeam>(side);
    team->m_nSuper = initSuper;
    for (const auto& record : records) {
        const int32_t pos = record.m_nPos >> 4;
        // Position values 48 to 63 all give slot 3, but only the one that BattleKey makes for this
        // side passes; the other team's records drop out here.
        if (pos < 1 || pos > GRID_SLOTS || record.m_nPos != BattleKey(pos, side)) continue;
        // A second record for a slot replaces the first; without this the buffs and skills of both
        // would pile up.
        team->m_tUnitMap.erase(pos);
        auto& unit = team->m_tUnitMap[pos];
        unit.m_nPos = pos;
        unit.m_Team = team.get();
        FillUnit(unit, context, record);
    }
    QueueSuperUsers(*team);
    return team;
}

CombatUnit* CombatTeam::UnitAt(int32_t pos) {
    return base::Find(m_tUnitMap, pos);
}

void CombatTeam::ChangeSuper(double delta) {
    m_nSuper = std::clamp(m_nSuper + delta, 0.0, MAX_SUPER);
}

// A team without units counts as dead.
bool CombatTeam::CheckAllDead() const {
    return std::ranges::none_of(m_tUnitMap, [](const auto& slot) { return slot.second.Alive(); });
}

UnitList CombatTeam::GetExceptUnit(const CombatUnit* except) {
    UnitList living;
    living.reserve(GRID_SLOTS);
    for (auto& [pos, unit] : m_tUnitMap)
        if (unit.Alive() && &unit != except) living.push_back(&unit);
    return living;
}

// When nobody lives in the chosen row, shallow gives null; otherwise the other row is searched
// from the same column.
CombatUnit* CombatTeam::GetMirrorUnitByRow(bool shallow, bool front, int32_t posX) {
    auto* unit = MirrorInRow(*this, front ? FRONT_ROW : BACK_ROW, posX);
    return unit || shallow ? unit : MirrorInRow(*this, front ? BACK_ROW : FRONT_ROW, posX);
}

CombatUnit* CombatTeam::GetUnitByColumn(int32_t posX) {
    if (auto* unit = FrontThenBack(*this, {posX})) return unit;
    // From column 0 the others come as 1 then 2, from column 2 as 1 then 0, and both are tried in
    // front before either in back.
    return posX == 1 ? FrontThenBack(*this, {0, 2}) : FrontThenBack(*this, {1, 2 - posX});
}

CombatUnit* CombatTeam::RandomUnit(base::Random& random) {
    return PickAtRandom(GetExceptUnit(nullptr), random);
}

CombatUnit* CombatTeam::LifePerLowest() {
    return PickLowestLife(GetExceptUnit(nullptr));
}

CombatUnit* CombatTeam::LifePerHighest() {
    return PickHighestLife(GetExceptUnit(nullptr));
}

CombatUnit* CombatTeam::PhyAttackHighest() {
    return PickHighest(GetExceptUnit(nullptr), FightAttr::PhysicAtk);
}

CombatUnit* CombatTeam::IntAttackHighest() {
    return PickHighest(GetExceptUnit(nullptr), FightAttr::Intelligence);
}

CombatUnit* CombatTeam::HPMaxHighest() {
    return PickHighest(GetExceptUnit(nullptr), FightAttr::MaxHP);
}

CombatUnit* CombatTeam::GetSpeedFast() {
    return PickHighest(GetExceptUnit(nullptr), FightAttr::Speed);
}

CombatUnit* CombatTeam::GetSpeedSlow() {
    return PickBest(GetExceptUnit(nullptr), std::less{},
                    [](const CombatUnit* unit) { return unit->Attr(FightAttr::Speed); });
}

CombatUnit* PickAtRandom(const UnitList& pool, base::Random& random) {
    // Draw counts from 1, hence the shift to an index. An empty pool makes no draw and so leaves
    // the seeded sequence where it was.
    return pool.empty() ? nullptr : pool[random.Draw(1, std::ssize(pool)) - 1];
}

CombatUnit* PickLowestLife(const UnitList& pool) {
    return PickBest(pool, std::less{}, &CombatUnit::LifeRatio);
}

CombatUnit* PickHighestLife(const UnitList& pool) {
    return PickBest(pool, std::greater{}, &CombatUnit::LifeRatio);
}

CombatUnit* PickHighest(const UnitList& pool, FightAttr attr) {
    return PickBest(pool, std::greater{}, [attr](const CombatUnit* unit) { return unit->Attr(attr); });
}

}  // namespace rules
