// The nodes of "config/achievement.xml": achievements and daily tasks, by node id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rules {

struct AchieveNodeTmpl {
    int32_t m_nId = 0;
    std::string m_sName;
    std::string m_sRewarddesc;
    std::string m_sConddesc;
    std::optional<std::string> m_sIcon;  // "view/icon/item/<icon>.png"
    int32_t m_nTotalfinish = 0;
    int32_t m_nVisible = 0;   // Only 1 is listed.
    int32_t m_nCanFresh = 0;  // 0: an achievement; else a daily task.
};

using AchieveTmpls = std::map<int32_t, AchieveNodeTmpl>;

AchieveTmpls LoadAchieveTmpls(const std::filesystem::path& contentDir);

}  // namespace rules
