/*
 * Loads the level rows of the player file and looks up single values in them. ExpToRiseFrom and
 * ExpPercent both build on Find, so a missing row and a missing parameter look the same to them:
 * there is no next level.
 */
#include "rules/player/level_table.h"

#include <algorithm>
#include <limits>

#include "base/lookup.h"
#include "base/number.h"
#include "base/xml.h"

namespace rules {

std::optional<int32_t> LevelTable::Find(int32_t level, LEVELUP_PARAM param) const {
    const LevelRow* row = base::Find(m_rows, level);
    const int32_t* value = row ? base::Find(row->m_values, param) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int32_t> LevelTable::ExpToRiseFrom(int32_t level) const {
    // level + 1 would overflow here.
    if (level == std::numeric_limits<int32_t>::max()) return std::nullopt;
    return Find(level + 1, LEVELUP_PARAM::EXP);
}

double LevelTable::ExpPercent(int32_t level, int32_t exp) const {
    const auto needed = ExpToRiseFrom(level);
    // With 200 needed, 50 gives 25 and 300 is held at 100.
    return needed ? std::clamp(base::Ratio(exp, *needed) * 100, 0.0, 100.0) : 100;
}

LevelTable LoadLevelTable(const std::filesystem::path& contentDir) {
    const base::XmlNode file = base::LoadXml(contentDir / "config/player.xml");
    LevelTable table;
    for (const base::XmlNode& levelUp : file.Children("levelup")) {
        LevelRow row;
        if (const std::string* desc = levelUp.Find("desc")) row.desc = *desc;
        for (const base::XmlNode& entry : levelUp.Children("tmpl")) {
            row.m_values[LEVELUP_PARAM(entry.RequireInt("type"))] = entry.RequireInt("value");
        }
        // A repeated level replaces the whole earlier row; their values are not merged.
        table.m_rows[levelUp.RequireInt("level")] = std::move(row);
    }
    return table;
}

}  // namespace rules
