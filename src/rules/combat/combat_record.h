// One battle: both teams, its settings and, once it has ended, its outcome.
#pragma once

#include "rules/combat/combat_team.h"

namespace rules {

struct CombatRecord {
    std::unique_ptr<CombatTeam> m_TeamAtk = std::make_unique<CombatTeam>(TEAM_TYPE::ATTACK);
    std::unique_ptr<CombatTeam> m_TeamDef = std::make_unique<CombatTeam>(TEAM_TYPE::DEFENCE);
    int32_t m_nRandomSeed = 0;
    int32_t m_nMaxRound = 30;
    int32_t m_nImageID = 0;
    int32_t m_nSource = 0;  // Bits 0-3 the terrain, 4-11 the COMBAT_SOURCE, from 12 the fail hint.
    RESULT_TYPE m_nResult = RESULT_TYPE::UNKNOWN;
    std::vector<RewardInfo> m_tRewards;

    // Of a replay: what the computed battle reported. The replay itself may take another course.
    std::optional<RESULT_TYPE> m_nReportedResult;

    // What the result screen announces.
    RESULT_TYPE AnnouncedResult() const { return m_nReportedResult.value_or(m_nResult); }
};

CombatRecord CreateRecord(const CombatContext& context, const CombatStart& start);

}  // namespace rules
