// One side of a battle: its units, its super gauge, and the searches from which targets come.
#pragma once

#include "rules/combat/combat_context.h"
#include "rules/combat/combat_unit.h"
#include "rules/combat/grid.h"

namespace rules {

// Every walk goes by ascending slot; ties and random picks depend on that. A search gives a living unit or null.
struct CombatTeam {
    explicit CombatTeam(TEAM_TYPE team) : m_nTeam(team) {}
    CombatTeam(const CombatTeam&) = delete;
    CombatTeam& operator=(const CombatTeam&) = delete;

    TEAM_TYPE m_nTeam;
    double m_nSuper = 0;
    std::map<int32_t, CombatUnit> m_tUnitMap;  // By slot; the dead stay.
    UnitList m_tSuperPrio;                     // The units that have a super, in the order of their turns to cast.

    // Living or dead; null for an empty slot.
    CombatUnit* UnitAt(int32_t pos);

    void ChangeSuper(double delta);
    bool CheckAllDead() const;
    // The living units but one.
    UnitList GetExceptUnit(const CombatUnit* except);

    CombatUnit* GetMirrorUnitByRow(bool shallow, bool front, int32_t posX);
    CombatUnit* GetUnitByColumn(int32_t posX);
    CombatUnit* RandomUnit(base::Random& random);
    CombatUnit* LifePerLowest();
    CombatUnit* LifePerHighest();
    CombatUnit* PhyAttackHighest();
    CombatUnit* IntAttackHighest();
    CombatUnit* HPMaxHighest();
    CombatUnit* GetSpeedFast();
    CombatUnit* GetSpeedSlow();
};

// Takes the records of its own side from a list that may hold both.
std::unique_ptr<CombatTeam> CreateCombatTeam(const CombatContext& context, TEAM_TYPE side, double initSuper,
                                             const std::vector<UnitInfo>& records);

// Pickers from a pool of units; null for an empty one. Among equals the first wins.
CombatUnit* PickAtRandom(const UnitList& pool, base::Random& random);
CombatUnit* PickLowestLife(const UnitList& pool);
CombatUnit* PickHighestLife(const UnitList& pool);
CombatUnit* PickHighest(const UnitList& pool, FightAttr attr);

}  // namespace rules
