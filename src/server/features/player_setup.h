// What a player of each profile starts with, and how fast energy regrows, from "server/player.xml".
#pragma once

#include <map>
#include <string>

#include "rules/player/currency.h"
#include "server/options.h"

namespace server {

struct StartingPlayer {
    std::string m_name;
    int32_t m_headId = 0;
    int32_t m_level = 0;
    int32_t m_exp = 0;
    rules::Balances m_balances;
};

struct PlayerSetup {
    std::map<Profile, StartingPlayer> m_profiles;
    int32_t m_secondsPerEnergy = 0;
};

PlayerSetup LoadPlayerSetup(const std::filesystem::path& contentDir);

}  // namespace server
