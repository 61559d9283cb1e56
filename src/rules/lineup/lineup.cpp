/*
 * Reads from XML the player level that opens each lineup position and answers whether a level
 * suffices.
 */
#include "rules/lineup/lineup.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {

bool LineupTemplates::IsPosOpenByLevel(int32_t pos, int32_t level) const {
    // Reaching the level is enough: a position set to 10 opens at 10, not 11.
    const int32_t* openLevel = base::Find(m_tOpenTmpl, pos);
    return openLevel && level >= *openLevel;
}

LineupTemplates LoadLineupTemplates(const std::filesystem::path& contentDir) {
    LineupTemplates templates;
    const base::XmlNode root = base::LoadXml(contentDir / "config/lineup.xml");
    for (const base::XmlNode& row : root.Children("gridopen")) templates.m_tOpenTmpl[row.Int("pos")] = row.Int("level");
    return templates;
}

}  // namespace rules
