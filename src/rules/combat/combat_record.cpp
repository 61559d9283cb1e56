/*
 * Turns the server's description of a battle into a CombatRecord with both teams built.
 */
#include "rules/combat/combat_record.h"

namespace rules {

// The round limit stays 30 and the result UNKNOWN; the eight-bit source leaves the fail hint 0.
CombatRecord CreateRecord(const CombatContext& context, const CombatStart& start) {
    const auto& policy = start.m_fieldPolicy;
    return {
        .m_TeamAtk = CreateCombatTeam(context, TEAM_TYPE::ATTACK, policy.m_nAtkInitSuper, start.m_tUnitRecords),
        .m_TeamDef = CreateCombatTeam(context, TEAM_TYPE::DEFENCE, policy.m_nDefInitSuper, start.m_tUnitRecords),
        .m_nRandomSeed = policy.m_nRandSeed,
        .m_nImageID = policy.m_nImageID,
        .m_nSource = policy.m_nSource,
    };
}

}  // namespace rules
