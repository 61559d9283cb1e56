// What the server says of a city: its drops, its stars and its kill rewards.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace rules {

struct CityDrop {
    int32_t m_nType = 0;  // A DROP_TYPE.
    int32_t m_nId = 0;    // An item template, a currency type or a ranger template.
    int32_t m_nValue = 0;

    bool operator==(const CityDrop&) const = default;
};

// The drops of a wipe-out by sweep number, from 1.
using SweepDrops = std::map<int32_t, std::vector<CityDrop>>;

struct ChapterStarReward {
    int32_t m_nStar = 0;
    int32_t m_nGetStar = 0;  // The chest has been paid out up to this star.

    bool IsClaimable() const { return m_nGetStar < m_nStar; }
};

struct ChpaterKillReward {
    static constexpr int8_t FIRST_TAKEN = 2;

    int32_t m_nCityKey = 0;
    int8_t m_nFirstBlood = 0;
    int8_t m_nGodLike = 0;
    int8_t m_nFirstGet = 0;
};

}  // namespace rules
