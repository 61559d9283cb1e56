/*
 * Passes the expedition's rangers and its current opponent through the wire, one function serving
 * both reading and writing.
 */
#include "message/expedition.h"

namespace message {

void MsgAckExpeditionRanger::Fields(Wire& wire) {
    wire.List(rangers, int32_t{}, [&](ExpeditionRanger& ranger) {
        wire(ranger.m_nRangerId);
        if (ranger.m_nRangerId != 0) wire(ranger.m_nPos, ranger.m_nHp, ranger.m_nHasLineup);
    });
    // Only a reader drops the empty records; a writer's list is left whole.
    if (wire.Reading()) std::erase_if(rangers, [](const ExpeditionRanger& ranger) { return ranger.m_nRangerId == 0; });
}

void MsgAckExpeditionEnemy::Fields(Wire& wire) {
    wire(expeditionId);
    // The enemy is left untouched here, so check expeditionId before using it.
    if (expeditionId == 0) return;
    wire(enemy.m_sName, enemy.m_nLevel, enemy.m_nHeadId);
    std::vector<ExpeditionMonster> monsters;
    for (const auto& [pos, monster] : enemy.m_tMonsterMap) monsters.push_back(monster);
    wire.List(monsters, int32_t{},
              [&](ExpeditionMonster& monster) { wire(monster.m_nTmplId, monster.m_nPos, monster.m_nHp); });
    if (!wire.Reading()) return;
    enemy.m_tMonsterMap.clear();
    // Keyed by the position inside each monster; of two at one position, the later holds.
    for (const ExpeditionMonster& monster : monsters) enemy.m_tMonsterMap.insert_or_assign(monster.m_nPos, monster);
}

}  // namespace message
