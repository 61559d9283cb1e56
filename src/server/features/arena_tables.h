// How the stand-in runs the arena, from "server/arena.xml": the daily challenges, the cooldown, the terrain of each day
// and the rivals who stand in the ranks before any player.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server {

struct ArenaRival {
    std::string m_name;
    int32_t m_level = 1;
    int32_t m_headId = 0;
    int32_t m_heroes = 1;  // drawn from the ranger tables
};

struct ArenaSetup {
    int32_t m_challenges = 0;          // free each day
    int32_t m_cooldown = 0;            // seconds between two challenges
    std::vector<int32_t> m_terrains;   // by day of the week, from Monday
    int32_t m_records = 0;             // fight records kept
    int32_t m_ranksShown = 0;          // the length of the rank list
    std::vector<ArenaRival> m_rivals;  // best first
};

ArenaSetup LoadArenaSetup(const std::filesystem::path& contentDir);

}  // namespace server
