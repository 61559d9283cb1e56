/*
 * Reads the starting players and the energy interval from XML, and fails on an interval below 1 or
 * an unknown profile.
 */
#include "server/features/player_setup.h"

#include "base/xml.h"

namespace server {

PlayerSetup LoadPlayerSetup(const std::filesystem::path& contentDir) {
    const base::XmlNode file = base::LoadXml(contentDir / "server/player.xml");
    PlayerSetup setup;
    setup.m_secondsPerEnergy = file.RequireInt("secondsperenergy");
    if (setup.m_secondsPerEnergy < 1) file.Fail("secondsperenergy must be at least 1");
    for (const base::XmlNode& row : file.Children("profile")) {
        const auto profile = ParseProfile(row.RequireText("id"));
        // Fail must not return here, since the next line dereferences the profile.
        if (!profile) row.Fail("unknown profile");
        StartingPlayer& start = setup.m_profiles[*profile];
        // The empty braces clear the balances, so a second row for the same profile replaces the
        // first entirely.
        start = {row.RequireText("name"), row.RequireInt("head"), row.RequireInt("level"), row.Int("exp"), {}};
        for (const base::XmlNode& balance : row.Children("currency")) {
            start.m_balances[rules::CURRENCY_TYPE(balance.RequireInt("type"))] = balance.RequireInt("amount");
        }
    }
    return setup;
}

}  // namespace server
