/*
 * Builds the list that the ranger screen walks by position, and answers small questions about its
 * entries. Owned rangers go in first and composable ones after them, so with 8 owned rangers the
 * first composable entry stands at position 9.
 */
#include "view/ranger/list_entry.h"

#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"

namespace view::ranger {

using namespace model;

std::vector<ListEntry> ListEntries(int32_t filter, int32_t filterParam) {
    std::vector<ListEntry> entries;
    for (const rules::RangerPtr& owned : FindModel<RangerManager>().GetRangerList(filter, filterParam, 0))
        entries.push_back({.m_ranger = owned});

    auto& upgrade = FindModel<UpgradeManager>();
    // Must come before the templates are read below, or the entries could be out of date.
    upgrade.RefreshRangerList();
    for (const rules::ComposeRangerTmpl* compose : upgrade.m_tComposeTmplMap)
        entries.push_back({.m_tComposeTmp = compose});
    return entries;
}

std::optional<int> PositionOfHero(const std::vector<ListEntry>& entries, std::optional<int32_t> sortId) {
    // An empty sortId equals no entry's, so the caller gets nullopt and can fall back on a
    // position of its own.
    for (int position = 1; position <= std::ssize(entries); ++position)
        if (entries[position - 1].Tmpl().m_nSortID == sortId) return position;
    return std::nullopt;
}

bool CanAwaken(const rules::RangerTmpl& tmpl) {
    return tmpl.m_nAwakenext != 0 && FindModel<UpgradeManager>().GetIsWake(&tmpl);
}

std::string SoulsText(const rules::ComposeRangerTmpl& compose) {
    // With 25 held and 20 needed, the smaller is taken and the text is "20/20".
    return fmt::format("{}/{}", std::min<int64_t>(compose.haveamount, compose.soulamount), compose.soulamount);
}

}  // namespace view::ranger
