/*
 * Turns the aim of a skill or buff into units in two steps. GetKungfuApplyTarget picks the team,
 * then one unit in it by the requirement. GetKungfuApplyRange widens that unit to a list within
 * its own team. Random picks draw from the battle's one random source, so a change in their number
 * or order shifts the later rolls.
 */
#include "rules/combat/targeting.h"

namespace rules {
namespace {

// Sides are relative to the acting unit: for a defender the enemy is the attack team. SELF is
// handled by the caller and would give null here.
CombatTeam* SearchedTeam(const CombatField& field, const CombatUnit& unit, APPLY_TYPE type) {
    using enum APPLY_TYPE;
    switch (type) {
        case PASSIVE_OUTCOMBAT:
        case PASSIVE_INCOMBAT:
        case FRIENDS:
        case FRIENDS_HARM: return unit.m_Team;
        case ENEMY_HARM:
        case ENEMY_NOHARM:
            return &field.Team(unit.Side() == TEAM_TYPE::ATTACK ? TEAM_TYPE::DEFENCE : TEAM_TYPE::ATTACK);
        default: return nullptr;
    }
}

// `column` is that of the acting unit, not of a target.
CombatUnit* SearchTeam(CombatTeam& team, const KungfuApply& apply, int32_t column, base::Random& random) {
    using enum APPLY_REQUIRE;
    switch (apply.m_nRequire) {
        case ROW_FRONT: return team.GetMirrorUnitByRow(apply.m_bShallow, true, column);
        case ROW_BACK: return team.GetMirrorUnitByRow(apply.m_bShallow, false, column);
        case RANDOM: return team.RandomUnit(random);
        case LIFE_LOW: return team.LifePerLowest();
        case LIFE_HIGH: return team.LifePerHighest();
        case PHYATK_HIGH: return team.PhyAttackHighest();
        case INTATK_HIGH: return team.IntAttackHighest();
        case HPMAX_HIGH: return team.HPMaxHighest();
        case COLUMN: return team.GetUnitByColumn(column);
        case SLOW: return team.GetSpeedSlow();
        case FAST: return team.GetSpeedFast();
        default: return nullptr;
    }
}

// Requirements without a case here, such as SLOW or COLUMN, fall back to a random pick and use up
// a draw.
CombatUnit* PickFromPool(const UnitList& pool, APPLY_REQUIRE require, base::Random& random) {
    switch (require) {
        case APPLY_REQUIRE::LIFE_LOW: return PickLowestLife(pool);
        case APPLY_REQUIRE::LIFE_HIGH: return PickHighestLife(pool);
        case APPLY_REQUIRE::HPMAX_HIGH: return PickHighest(pool, FightAttr::MaxHP);
        default: return PickAtRandom(pool, random);
    }
}

// Picks without replacement and stops early when the pool runs dry: a count of 6 with four others
// adds four.
void AddOthers(CombatUnit& centre, int32_t count, UnitList& targets, APPLY_REQUIRE require, base::Random& random) {
    auto pool = centre.m_Team->GetExceptUnit(&centre);
    for (; count > 0 && !pool.empty(); --count) {
        auto* picked = PickFromPool(pool, require, random);
        AddToTargets(targets, *picked);
        // Without this, a pick such as LIFE_LOW would find the same unit again on the next pass.
        std::erase(pool, picked);
    }
}

// A range that is not listed matches nobody, which leaves the centre as the sole target.
bool IsWithin(APPLY_RANGE range, int32_t centrePos, int32_t pos) {
    switch (range) {
        case APPLY_RANGE::ROW: return GetYFromPos(pos) == GetYFromPos(centrePos);
        case APPLY_RANGE::COLUMN: return GetXFromPos(pos) == GetXFromPos(centrePos);
        case APPLY_RANGE::ALL: return true;
        default: return false;
    }
}

}  // namespace

CombatUnit* GetKungfuApplyTarget(CombatField& field, CombatUnit& unit, const KungfuApply& apply) {
    if (apply.m_nType == APPLY_TYPE::SELF) return &unit;
    auto* team = SearchedTeam(field, unit, apply.m_nType);
    if (!team) return nullptr;
    auto& random = field.m_context.m_random;
    // A unit that already has targets draws among them, and the requirement of `apply` is ignored.
    // Friendly aims do not take this path.
    if (team != unit.m_Team && !unit.m_tEnemys.empty()) return PickAtRandom(unit.m_tEnemys, random);
    return SearchTeam(*team, apply, GetXFromPos(unit.m_nPos), random);
}

void GetKungfuApplyRange(CombatField& field, CombatUnit& centre, APPLY_RANGE range, UnitList& targets,
                         APPLY_REQUIRE require) {
    AddToTargets(targets, centre);
    if (range >= APPLY_RANGE::RANDOM_2 && range <= APPLY_RANGE::RANDOM_6) {
        // Relies on consecutive enumerators from RANDOM_2 to RANDOM_6. The count excludes the
        // centre: RANDOM_2 gives 2 + 0 = 2 others, so up to three targets.
        const int32_t count = 2 + static_cast<int32_t>(range) - static_cast<int32_t>(APPLY_RANGE::RANDOM_2);
        return AddOthers(centre, count, targets, require, field.m_context.m_random);
    }
    // The centre lies in its own row and column, so these ranges hand it to AddToTargets a second
    // time.
    for (auto& [pos, unit] : centre.m_Team->m_tUnitMap)
        if (IsWithin(range, centre.m_nPos, pos)) AddToTargets(targets, unit);
}

}  // namespace rules
