/*
 * Starts a scripted battle through CombatManager::StartCombat, so a running battle is abandoned
 * and its unanswered report dropped. If no record loads, neither is touched.
 */
#include "model/combat/pregen_combat.h"

#include "model/combat/combat_manager.h"
#include "model/ranger/ranger_manager.h"
#include "rules/combat/scripted_record.h"

namespace model::PreGenCombat {

void PlayCombat(int32_t combatId, std::function<void()> callback) {
    auto& combat = FindModel<CombatManager>();
    auto record = rules::LoadScriptedRecord(combat.BattleContext(), FindModel<RangerManager>(), ContentDir(), combatId);
    if (record)
        combat.StartCombat({rules::PLAY_TYPE::PREGEN_PLAY, std::move(*record), std::move(callback)});
    else if (callback)
        callback();
}

}  // namespace model::PreGenCombat
