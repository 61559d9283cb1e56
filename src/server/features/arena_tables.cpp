/*
 * Reads the arena's XML into one ArenaSetup: four plain numbers, then the terrain text split at
 * whitespace, then the rivals in document order, which is the order of the ranks.
 */
#include "server/features/arena_tables.h"

#include <sstream>

#include "base/xml.h"

namespace server {

ArenaSetup LoadArenaSetup(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "server/arena.xml");
    ArenaSetup setup{.m_challenges = root.RequireInt("challenges"),
                     .m_cooldown = root.RequireInt("cooldown"),
                     .m_records = root.RequireInt("records"),
                     .m_ranksShown = root.RequireInt("ranks")};
    std::istringstream terrains(root.RequireText("terrains"));
    // Extraction also stops at a token that is no integer: "1 2 x 4" leaves two terrains, which
    // the count below then rejects.
    for (int32_t terrain = 0; terrains >> terrain;) setup.m_terrains.push_back(terrain);
    if (setup.m_terrains.size() != 7) root.Fail("a terrain for each day of the week");
    for (const base::XmlNode& rival : root.Children("rival")) {
        setup.m_rivals.push_back({.m_name = rival.RequireText("name"),
                                  .m_level = rival.RequireInt("level"),
                                  .m_headId = rival.RequireInt("head"),
                                  .m_heroes = rival.RequireInt("heroes")});
    }
    return setup;
}

}  // namespace server
