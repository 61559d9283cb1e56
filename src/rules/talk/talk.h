// A chat line, and the limits of "config/talk.xml".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace rules {

struct TalkInfo {
    int32_t m_nType = 0;  // the channel
    int64_t m_nPlayerID = 0;
    std::string m_sName;
    int32_t m_nVip = 0;
    std::string m_sContent;
    int64_t m_nTimeStamp = 0;
};

struct TalkLimits {
    int32_t m_nMaxLine = 0;  // lines kept of each channel
    int32_t m_nMaxText = 0;  // characters of a typed line
};

TalkLimits LoadTalkLimits(const std::filesystem::path& contentDir);

}  // namespace rules
