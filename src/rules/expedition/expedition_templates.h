// The expedition's path from "config/expedition.xml": its points in walking order, battles and chests, and the rules
// of a run.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "common/formula.h"

namespace rules {

enum class EXPEDITION_POINT : int32_t { BATTLE = 1, CHEST = 2 };

struct ExpeditionTmpl {
    int32_t m_nId = 0;
    int32_t m_nType = 0;   // EXPEDITION_POINT
    int32_t m_nField = 0;  // the terrain, 1 to 4
    int32_t m_nQua = 0;    // a chest's quality: copper 1, silver 2, gold 3
    int32_t m_nHerodrop = 0;
};

struct ExpeditionConst {
    int32_t m_nFreetimes = 0;     // runs a day
    common::Formula m_sCoinfunc;  // a chest's silver, of $level and $stage
    std::string m_sTitle;
    std::string m_sDesc;
};

struct ExpeditionTemplates {
    std::map<int32_t, ExpeditionTmpl> m_tExpeditionTmplMap;
    ExpeditionConst m_tExpeditionConst;

    // The silver and hero coins of a point for a player of that level; none for a point that has no template.
    std::optional<std::pair<double, int32_t>> Currency(int32_t stageId, int32_t level) const;
};

ExpeditionTemplates LoadExpeditionTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
