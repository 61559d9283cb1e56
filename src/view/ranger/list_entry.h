// The entries of the ranger screen: the player's rangers, then those that souls can make.
#pragma once

#include "rules/ranger/ranger.h"
#include "rules/upgrade/upgrade_templates.h"

namespace view::ranger {

// Exactly one of the two is set.
struct ListEntry {
    rules::RangerPtr m_ranger;
    const rules::ComposeRangerTmpl* m_tComposeTmp = nullptr;

    const rules::RangerTmpl& Tmpl() const { return m_ranger ? *m_ranger->m_tTmpl : *m_tComposeTmp->rangerTmpl; }
    int32_t Quality() const { return m_ranger ? m_ranger->m_nQuality : Tmpl().m_nStar; }
    rules::PROFESSION Profession() const { return m_ranger ? m_ranger->m_nProfession : Tmpl().m_nProfession; }
};

// The filter leaves out owned rangers only.
std::vector<ListEntry> ListEntries(int32_t filter, int32_t filterParam);
// From 1.
std::optional<int> PositionOfHero(const std::vector<ListEntry>& entries, std::optional<int32_t> sortId);

// Whether the ranger has an awakening ahead and its items are held.
bool CanAwaken(const rules::RangerTmpl& tmpl);
// "12/20"; souls beyond the need are not counted.
std::string SoulsText(const rules::ComposeRangerTmpl& compose);

}  // namespace view::ranger
