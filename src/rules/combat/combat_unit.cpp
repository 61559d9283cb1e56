/*
 * Looks up one fighter's side, skills and buffs in the data that it holds, and keeps target lists
 * free of duplicates.
 */
#include "rules/combat/combat_unit.h"

#include <algorithm>

#include "rules/combat/combat_team.h"

namespace rules {
namespace {

// The result points into the caller's vector, so it is good only until that vector changes.
const Kungfu* FirstOfType(const std::vector<Kungfu>& kungfus, KUNGFU_TYPE type) {
    for (const auto& kungfu : kungfus)
        if (kungfu.m_tmpl->m_type == type) return &kungfu;
    return nullptr;
}

}  // namespace

TEAM_TYPE CombatUnit::Side() const {
    return m_Team->m_nTeam;
}

int32_t CombatUnit::GetPosWithTeam() const {
    // Slot 4 becomes 64 with the side's code or-ed in, which keeps equal slots of the two sides
    // apart.
    return BattleKey(m_nPos, Side());
}

const Kungfu* CombatUnit::GetNormalKungfu() const {
    return FirstOfType(m_tKungfus, KUNGFU_TYPE::NORMAL);
}

const Kungfu* CombatUnit::GetEquipKungfu() const {
    return FirstOfType(m_tKungfus, KUNGFU_TYPE::EQUIPMENT);
}

const Kungfu* CombatUnit::GetSuperTrick() const {
    return FirstOfType(m_tKungfus, KUNGFU_TYPE::SUPERTRICK);
}

const Kungfu* CombatUnit::GetPlainKungfu() const {
    const auto* equipment = GetEquipKungfu();
    return equipment ? equipment : GetNormalKungfu();
}

// If several buffs share the template, the first one found is returned. Its link keeps the
// ownership.
Buff* CombatUnit::GetBuffById(int32_t tmplId) const {
    for (const auto& links : m_tBuffLinks.m_tLists)
        for (const auto& link : links)
            if (link->m_tBuff->m_nTmplId == tmplId) return link->m_tBuff.get();
    return nullptr;
}

bool IsInTargets(const UnitList& targets, const CombatUnit& unit) {
    // Units are matched by id, not by address.
    return std::ranges::find(targets, unit.m_nID, &CombatUnit::m_nID) != targets.end();
}

void AddToTargets(UnitList& targets, CombatUnit& unit) {
    if (!IsInTargets(targets, unit)) targets.push_back(&unit);
}

}  // namespace rules
