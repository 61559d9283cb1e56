// What only the stand-in knows of the activities, from "server/activities.xml": the free energy's hours, the
// invaders of each wave, and what each first-come condition and achievement counts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/item/drop.h"
#include "server/features/campaign_tables.h"

namespace server {

// What a condition or a node counts: "level", "stages" (won for the first time), "signs" (today), "freeenergy"
// (claimed today) or "energybought" (today).
struct Counter {
    std::string m_counts;
    int32_t m_reach = 1;
};

struct InvasionWave {
    std::vector<StageEnemy> m_enemies;
    int32_t m_level = 1;
    double m_might = 1;
    int64_t m_wait = 0;  // Seconds from a won battle to the next wave.
};

struct ActivitySetup {
    // Hours of the day in China: a slot is open from its start to its end.
    int32_t m_noon = 12;
    int32_t m_noonEnd = 14;
    int32_t m_dusk = 18;
    int32_t m_duskEnd = 20;
    int32_t m_energy = 0;

    std::map<int32_t, InvasionWave> m_waves;  // By wave, from 1.
    int64_t m_recovery = 0;                   // Seconds after a lost battle.

    std::map<int32_t, std::map<int32_t, Counter>> m_partConditions;  // By part, then condition.
    std::map<int32_t, Counter> m_nodes;                              // By achievement node.
    std::map<int32_t, rules::Drops> m_nodeRewards;
};

ActivitySetup LoadActivitySetup(const std::filesystem::path& contentDir);

}  // namespace server
