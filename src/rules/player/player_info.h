// A player's own record.
#pragma once

#include <cstdint>
#include <string>

namespace rules {

struct PlayerInfo {
    int64_t m_nAccID = 0;
    int64_t m_nPlyID = 0;
    std::string m_sName;  // the legion's name
    int32_t m_nHeadID = 0;
    int32_t m_nSex = 0;
    int32_t m_nLevel = 0;
    int32_t m_nExp = 0;  // gained within the current level
    std::string m_sSalutation;
    int32_t m_nState = 0;
    int32_t m_nTeamTag = 0;
    int32_t m_nAction = 0;
};

}  // namespace rules
