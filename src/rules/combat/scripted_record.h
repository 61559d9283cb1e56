// The battles of "config/pregencombat.xml", which the client builds itself.
#pragma once

#include "rules/combat/combat_record.h"

namespace rules {

// Nothing when the file has no such battle. A template without an awakening level keeps the one that the file gives it.
std::optional<CombatRecord> LoadScriptedRecord(const CombatContext& context, RangerTemplates& rangers,
                                               const std::filesystem::path& contentDir, int32_t combatId);

}  // namespace rules
