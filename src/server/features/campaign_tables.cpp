/*
 * Turns the campaign's XML into one CampaignSetup: shares and chances, star limits, stages and the
 * two starting profiles. CityKey folds a row's type and id into one number, and both the stage
 * tags and the profiles' progress are built on it, so the two can be matched later.
 */
#include "server/features/campaign_tables.h"

#include "base/xml.h"

namespace server {
namespace {

using base::XmlNode;

int32_t CityKey(const XmlNode& row) {
    return rules::MakeCityKey(rules::CITY_TYPE{row.RequireInt("type")}, row.RequireInt("id"));
}

StageSetup ReadStage(const XmlNode& row) {
    StageSetup stage{.m_level = row.RequireInt("level"),
                     .m_might = row.Number("might", 1),
                     .m_toughness = row.Number("toughness", 1),
                     .m_exp = row.RequireInt("exp"),
                     .m_coin = row.RequireInt("coin"),
                     .m_recruit = row.Int("recruit")};
    // The positions may have gaps: a row with only pos1 and pos4 gives two enemies, who keep the
    // positions 1 and 4.
    for (int32_t pos = 1; pos <= 6; ++pos)
        if (const auto tmplId = row.FindInt("pos" + std::to_string(pos))) stage.m_enemies.push_back({pos, *tmplId});
    if (stage.m_enemies.empty()) row.Fail("a stage needs an enemy");
    return stage;
}

StartingCampaign ReadProfile(const XmlNode* profile) {
    StartingCampaign start;
    // A profile that the document leaves out starts with nothing cleared.
    if (!profile) return start;
    for (const XmlNode& city : profile->m_children) {
        start.m_cleared[CityKey(city)] = city.RequireInt("cleared");
        // The paid stars are read only where stars were earned; without those, "paid" has no
        // effect.
        if (city.Int("stars") > 0) start.m_stars[CityKey(city)] = {city.Int("stars"), city.Int("paid")};
    }
    return start;
}

}  // namespace

CampaignSetup LoadCampaignSetup(const std::filesystem::path& contentDir) {
    const XmlNode root = base::LoadXml(contentDir / "server/campaign.xml");
    CampaignSetup setup{.m_repeatExpShare = root.RequireInt("repeatexp"),
                        .m_rangerExpShare = root.RequireInt("rangerexp"),
                        .m_repeatItemChance = root.RequireInt("repeatchance"),
                        .m_sweepDraws = root.RequireInt("sweepdraws")};
    for (const XmlNode& star : root.Children("star")) setup.m_starRounds.push_back(star.RequireInt("rounds"));
    // The stage index comes from the row, not from its place in the city. Two rows with the same
    // index share a tag, and the later one replaces the earlier.
    for (const XmlNode& city : root.Children("city"))
        for (const XmlNode& stage : city.m_children)
            setup.m_stages[rules::MakeStageTag(CityKey(city), stage.RequireInt("index"))] = ReadStage(stage);
    // Both profiles get an entry even when their element is missing, which Campaign::Create needs,
    // as its at() throws for an absent one.
    setup.m_profiles[Profile::New] = ReadProfile(root.Child("new"));
    setup.m_profiles[Profile::Veteran] = ReadProfile(root.Child("veteran"));
    return setup;
}

}  // namespace server
