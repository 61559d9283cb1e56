// What each player level costs and brings, from "config/player.xml".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rules {

enum class LEVELUP_PARAM : int32_t {
    EXP = 1,  // needed to rise to this level from the one below
    OFFICERID = 2,
    ACTION = 3,
    RANGERNUM = 4,
    LINEUPNUM = 5,
    RWDENERGY = 6,  // granted on reaching this level
    MAXFRIEND = 7,
    MAXVISIT = 8,
    MAXLEVEL = 9,  // of the player's rangers
};

struct LevelRow {
    std::map<LEVELUP_PARAM, int32_t> m_values;
    std::optional<std::string> desc;  // the feature that the level opens
};

struct LevelTable {
    std::map<int32_t, LevelRow> m_rows;

    std::optional<int32_t> Find(int32_t level, LEVELUP_PARAM param) const;
    // Nothing at the top level.
    std::optional<int32_t> ExpToRiseFrom(int32_t level) const;
    // What an experience bar shows, 0 to 100. It is full at the top level.
    double ExpPercent(int32_t level, int32_t exp) const;
};

LevelTable LoadLevelTable(const std::filesystem::path& contentDir);

}  // namespace rules
