// The battle that the benchmarks measure: six awakened heroes a side, with their supers, talents and a learned skill.
#pragma once

#include "rules/combat/grid.h"
#include "server/combat_builder.h"

namespace bench {

inline rules::CombatStart FullBattle(const rules::RangerTemplates& rangers, const rules::KungfuTemplates& kungfus) {
    constexpr int32_t HEROES[2][rules::GRID_SLOTS] = {{6, 5, 7, 1, 3, 2}, {17, 21, 19, 16, 10, 22}};
    server::CombatBuilder battle(rangers, kungfus, rules::COMBAT_SOURCE::CHAPTER, rules::TERRAIN_TYPE::FOREST, 1000);
    for (const auto team : {rules::TEAM_TYPE::ATTACK, rules::TEAM_TYPE::DEFENCE}) {
        for (int32_t pos = 1; pos <= rules::GRID_SLOTS; ++pos) {
            const int32_t hero = HEROES[static_cast<int>(team)][pos - 1];
            battle.AddTemplate(team, pos, 100 + hero, 30);
            battle.AddKungfu(200 + hero);
            battle.AddKungfu(302 + pos);
        }
    }
    return battle.m_start;
}

}  // namespace bench
