// What growing a ranger takes: the items of each awakening, and the soul shards that make a new ranger.
#pragma once

#include <filesystem>
#include <vector>

#include "rules/ranger/ranger_tmpl.h"

namespace rules {

struct AwakeTmpl {
    int32_t tmplid = 0;
    int32_t succrate = 0;  // How many of the item are needed.
};

struct ComposeRangerTmpl {
    int32_t tmplid = 0;
    int32_t soulid = 0;
    int32_t soulamount = 0;
    std::string success;  // What the newcomer says.
    std::string soultype;

    // Not in the file: the client notes them.
    const RangerTmpl* rangerTmpl = nullptr;
    int64_t haveamount = 0;

    bool IsComplete() const { return haveamount >= soulamount; }
};

struct UpgradeTemplates {
    std::map<int32_t, std::vector<AwakeTmpl>> m_tControlTem;    // By awakening group.
    std::map<int32_t, ComposeRangerTmpl> m_tComposeTmplMapKey;  // By ranger template.
    int32_t m_nJingpoItemId = 0;                                // The general soul.

    // How many of the item the group needs; 0 when it does not name it.
    int32_t GetSuccessRate(int32_t group, int32_t itemTmplId) const;
};

// Of two groups or shard rows with one key, the later holds.
UpgradeTemplates LoadUpgradeTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
