/*
 * Loads the arena's four tables, keyed by slot, best rank, win count and purchase number, and
 * looks up rank tiers and the challenge price. Where a key repeats, the later row replaces the
 * earlier one.
 */
#include "rules/arena/arena_templates.h"

#include "base/xml.h"

namespace rules {

const RankReward* ArenaTemplates::GetRankReward(int32_t rank) const {
    // With tiers starting at 1, 2 and 4, rank 3 finds 4 as the first higher key and steps back to
    // 2. A rank past the last key gets the last tier, as maxrank is not checked.
    const auto above = m_tRankRewardMap.upper_bound(rank);
    return above == m_tRankRewardMap.begin() ? nullptr : &std::prev(above)->second;
}

const RankReward* ArenaTemplates::GetPreRankReward(int32_t rank) const {
    const auto above = m_tRankRewardMap.upper_bound(rank);
    // Two steps back need two tiers at or before the rank: in the same example rank 3 gives tier
    // 1, while rank 1 gives null.
    if (above == m_tRankRewardMap.begin() || std::prev(above) == m_tRankRewardMap.begin()) return nullptr;
    return &std::prev(above, 2)->second;
}

int32_t ArenaTemplates::GetBuyTimesCost(int32_t) const {
    const auto first = m_tChallengeTimeMap.find(1);
    // A table without purchase 1 yields 0, which looks the same as a price of 0.
    return first == m_tChallengeTimeMap.end() ? 0 : first->second.gold;
}

ArenaTemplates LoadArenaTemplates(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/arena.xml");
    ArenaTemplates tables;
    for (const base::XmlNode& row : root.m_children) {
        if (row.m_name == "score") {
            const ScoreTmpl score{row.Int("index"), row.Int("winreward"), row.Int("loaereward")};
            tables.m_tScoreTmplMap.insert_or_assign(score.pos, score);
        } else if (row.m_name == "rank") {
            const RankReward tier{row.Int("minrank"), row.Int("maxrank"), row.Int("rewardtype"), row.Int("rewardid"),
                                  row.Int("rewardnum")};
            tables.m_tRankRewardMap.insert_or_assign(tier.minrank, tier);
        } else if (row.m_name == "win") {
            WinReward tier{row.Int("num"), row.Int("tmplid"), row.Text("condesc")};
            tables.m_tWinRewardMap.insert_or_assign(tier.win, std::move(tier));
        } else if (row.m_name == "challenge") {
            const ChallengeTime price{row.Int("buynum"), row.Int("gold")};
            tables.m_tChallengeTimeMap.insert_or_assign(price.buynum, price);
        }
    }
    return tables;
}

}  // namespace rules
