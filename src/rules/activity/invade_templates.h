// The invasions of "config/invade.xml": the streak rewards, the mystery items by wave and level, and the constants.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "common/formula.h"

namespace rules {

struct OneReward {
    int32_t id = 0;
    int32_t rewardtype = 0;  // A DROP_TYPE.
    int32_t rewardid = 0;
    int32_t rewardvalue = 0;
};

struct SingleReward {
    int32_t level = 0;  // The lowest player level for which it applies.
    int32_t itemid = 0;
    int32_t dropid = 0;
};

struct InvadeTmpl {
    std::map<int32_t, OneReward> m_tRewardTmplMap;
    std::map<int32_t, std::map<int32_t, SingleReward>> m_tSingleRewardTmplMap;  // By wave, then by level.
    int32_t m_nFreshGold = 0;
    int32_t m_nMaxwave = 0;
    int32_t m_nSilveritemid = 0;
    common::Formula m_wincoinfunc;  // Of `wave` and `level`.
    int32_t m_Total = 0;            // Waves a day.
    std::string m_sDesc;

    // The wave of the per-wave rewards: no higher than the streak's length.
    int32_t RewardWave(int32_t wave) const { return wave > m_nMaxwave ? m_nMaxwave : wave; }
    // Of the mystery item of that wave at that level; nothing when none applies.
    const SingleReward* FindSingle(int32_t wave, int32_t level) const;
};

InvadeTmpl LoadInvadeTmpl(const std::filesystem::path& contentDir);

}  // namespace rules
