/*
 * Loads the invasion tables in one pass over the rows, and answers which mystery item applies to a
 * wave and a player level. The lookup caps the wave first, then searches that wave's table by
 * level.
 */
#include "rules/activity/invade_templates.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {

const SingleReward* InvadeTmpl::FindSingle(int32_t wave, int32_t level) const {
    const auto* table = base::Find(m_tSingleRewardTmplMap, RewardWave(wave));
    if (!table) return nullptr;
    // Keys are the lowest levels, so the entry before the first higher key applies. With keys 10
    // and 20, level 15 gives 10, level 20 gives 20, and level 9 gives null.
    const auto above = table->upper_bound(level);
    return above == table->begin() ? nullptr : &std::prev(above)->second;
}

InvadeTmpl LoadInvadeTmpl(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/invade.xml");
    InvadeTmpl tmpl;
    for (const base::XmlNode& row : root.m_children) {
        if (row.m_name == "serialreward") {
            for (const base::XmlNode& reward : row.Children("reward")) {
                const OneReward one{reward.Int("id"), reward.Int("rewardtype"), reward.Int("rewardid"),
                                    reward.Int("rewardvalue")};
                tmpl.m_tRewardTmplMap[one.id] = one;
            }
        } else if (row.m_name == "singlereward") {
            std::map<int32_t, SingleReward> table;
            for (const base::XmlNode& single : row.Children("single"))
                table[single.Int("level")] = {single.Int("level"), single.Int("itemid"), single.Int("dropid")};
            // A second row for the same wave replaces the whole table; their levels are not
            // merged.
            tmpl.m_tSingleRewardTmplMap[row.Int("wave")] = std::move(table);
        } else if (row.m_name == "invader") {
            // Invader rows are just counted; their contents are not read.
            ++tmpl.m_Total;
        } else if (row.m_name == "invadeconst") {
            tmpl.m_nFreshGold = row.Int("freshgold");
            tmpl.m_nMaxwave = row.Int("maxwave");
            tmpl.m_nSilveritemid = row.Int("silveritemid");
            tmpl.m_wincoinfunc = common::Formula(row.Text("wincoinfunc"));
            tmpl.m_sDesc = row.Text("desc");
        }
    }
    return tmpl;
}

}  // namespace rules
