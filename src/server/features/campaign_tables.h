// Who holds each stage, what it pays and where each profile starts, from "server/campaign.xml".
#pragma once

#include <map>
#include <vector>

#include "rules/chapter/chapter_templates.h"
#include "server/options.h"

namespace server {

struct StageEnemy {
    int32_t m_pos = 0;
    int32_t m_tmplId = 0;
};

struct StageSetup {
    std::vector<StageEnemy> m_enemies;
    int32_t m_level = 1;
    double m_might = 1;
    double m_toughness = 1;
    int32_t m_exp = 0;
    int32_t m_coin = 0;
    int32_t m_recruit = 0;  // The template of a hero who joins at the first win.
};

struct StartingCampaign {
    std::map<int32_t, int32_t> m_cleared;                 // Stages, by city key.
    std::map<int32_t, rules::ChapterStarReward> m_stars;  // By city key.
};

// Shares and chances are percentages.
struct CampaignSetup {
    std::map<int32_t, StageSetup> m_stages;  // By stage tag.
    std::vector<int32_t> m_starRounds;       // One more star for each of these that a win takes no more rounds than.
    int32_t m_repeatExpShare = 0;
    int32_t m_rangerExpShare = 0;
    int32_t m_repeatItemChance = 0;
    int32_t m_sweepDraws = 0;
    std::map<Profile, StartingCampaign> m_profiles;
};

CampaignSetup LoadCampaignSetup(const std::filesystem::path& contentDir);

}  // namespace server
