// The tutorials of "config/guide.xml". Each is due once its predecessor is complete, and may unlock one system.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/mgr_tag.h"

namespace rules {

struct GuideTmpl {
    int32_t m_nID = 0;
    std::optional<int32_t> m_nPreGuide;
    std::string m_sScript;  // the name of its first step
    int32_t m_nOpenTag = 0;
    std::string m_sOpenDesc;
    std::vector<std::shared_ptr<const GuideTmpl>> m_tRefGuide;

    std::optional<common::MGR_TAG> UnlockedSystem() const {
        return m_nOpenTag > 0 ? std::optional(common::MGR_TAG(m_nOpenTag)) : std::nullopt;
    }
};

struct GuideTree {
    std::shared_ptr<const GuideTmpl> m_guideRoot;
    std::map<int32_t, std::shared_ptr<GuideTmpl>> m_tGuideMap;
    std::map<common::MGR_TAG, std::string> m_lockTexts;  // of every system that a guide unlocks
};

// A file that cannot be read gives an empty tree, so that the game can be played without its tutorial.
GuideTree LoadGuideTree(const std::filesystem::path& contentDir);

}  // namespace rules
