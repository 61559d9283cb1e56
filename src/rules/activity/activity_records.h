// What the server says of the player's activities: sign-in, free energy, first-come tasks, invasions and
// achievements.
#pragma once

#include <cstdint>
#include <map>

namespace rules {

struct SignInfo {
    int64_t m_nId = 0;  // 0: no record; nothing else travels.
    int32_t m_nTimes = 0;
    int32_t m_nHasSigned = 1;
    int32_t m_nNextType = 0;  // 1 when it follows a change of day.

    bool operator==(const SignInfo&) const = default;
};

struct FreeTokenStatus {
    int32_t m_nNoonState = 0;
    int32_t m_nDuskState = 0;
    int32_t m_nState = 0;
    int64_t m_nNextTime = 0;

    bool operator==(const FreeTokenStatus&) const = default;
};

struct FirstServedPartInfo {
    int32_t id = 0;
    int32_t status = 0;
    std::map<int32_t, int32_t> constatmap;  // By condition id.

    bool operator==(const FirstServedPartInfo&) const = default;
};

struct FirstServedInfo {
    int32_t status = 0;  // Of the final reward; 0: no parts travel.
    std::map<int32_t, FirstServedPartInfo> partinfomap;

    bool operator==(const FirstServedInfo&) const = default;
};

struct InvadeInfo {
    int64_t playerId = 0;  // 0: no record; nothing else travels.
    int32_t wave = 0;
    int32_t serialWave = 0;
    int32_t serialReward = 0;
    int64_t nextChallengeTime = 0;
    int32_t combatResult = 0;

    bool operator==(const InvadeInfo&) const = default;
};

struct AchieveState {
    int32_t m_nId = 0;
    int32_t m_nStat = 0;
    int32_t m_nFinishstat = 0;

    bool operator==(const AchieveState&) const = default;
};

}  // namespace rules
