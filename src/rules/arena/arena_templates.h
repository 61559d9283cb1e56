// The arena's tables of "config/arena.xml": score by opponent slot, rank rewards, win-count rewards and the prices of
// extra challenges.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace rules {

struct ScoreTmpl {
    int32_t pos = 0;
    int32_t winreward = 0;
    int32_t losereward = 0;
};

struct RankReward {
    int32_t minrank = 0;
    int32_t maxrank = 0;  // read, but the last tier covers every rank below it
    int32_t rewardtype = 0;
    int32_t rewardid = 0;
    int32_t rewardnum = 0;
};

struct WinReward {
    int32_t win = 0;
    int32_t tmplid = 0;  // one piece of this item
    std::string condesc;
};

struct ChallengeTime {
    int32_t buynum = 0;
    int32_t gold = 0;
};

struct ArenaTemplates {
    std::map<int32_t, ScoreTmpl> m_tScoreTmplMap;          // by slot
    std::map<int32_t, RankReward> m_tRankRewardMap;        // by best rank of the tier
    std::map<int32_t, WinReward> m_tWinRewardMap;          // by win count
    std::map<int32_t, ChallengeTime> m_tChallengeTimeMap;  // by ordinal of the purchase

    // The last tier whose best rank is not below the rank; none above the first.
    const RankReward* GetRankReward(int32_t rank) const;
    // The tier before that one.
    const RankReward* GetPreRankReward(int32_t rank) const;
    // The price of the first purchase, whatever the count.
    int32_t GetBuyTimesCost(int32_t times) const;
};

ArenaTemplates LoadArenaTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
