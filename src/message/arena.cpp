#include "message/arena.h"

namespace message {

// A tier of win count 0 has no state.
void Fields(Wire& wire, RewardInfo& reward) {
    wire(reward.id);
    if (reward.id == 0) {
        reward.stat = REWARD_TYPE::NOTFINISH;
        return;
    }
    wire(reward.stat);
}

// An empty slot is its number and an id not above 0.
void MsgAckInfoEnemy::Fields(Wire& wire) {
    std::vector<EnemyInfo> entries;
    for (const auto& [slot, enemy] : enemyInfoMap) entries.push_back(enemy);
    wire.List(entries, int32_t{}, [&](EnemyInfo& enemy) {
        wire(enemy.pos, enemy.id);
        if (enemy.id <= 0) return;
        wire(enemy.name, enemy.headid, enemy.fightpower, enemy.rank, enemy.level, enemy.rangerMap);
    });
    if (!wire.Reading()) return;
    enemyInfoMap.clear();
    for (EnemyInfo& enemy : entries) enemyInfoMap.insert_or_assign(enemy.pos, std::move(enemy));
}

void MsgAckInfoReward::Fields(Wire& wire) {
    std::vector<RewardInfo> entries;
    for (const auto& [win, reward] : rewardInfoMap) entries.push_back(reward);
    wire(entries);
    if (!wire.Reading()) return;
    rewardInfoMap.clear();
    for (const RewardInfo& reward : entries) rewardInfoMap.insert_or_assign(reward.id, reward);
}

// An entry of id 0 is that alone, and takes its place in the list as its rank.
void MsgAckRequireRank::Fields(Wire& wire) {
    std::vector<EnemyInfo> entries;
    for (const auto& [rank, entry] : rankMap) entries.push_back(entry);
    int32_t place = 0;
    wire.List(entries, int32_t{}, [&](EnemyInfo& entry) {
        ++place;
        wire(entry.id);
        if (entry.id == 0) {
            entry.rank = place;
            return;
        }
        wire(entry.name, entry.level, entry.headid, entry.rank, entry.fightpower);
    });
    if (!wire.Reading()) return;
    rankMap.clear();
    for (EnemyInfo& entry : entries) rankMap.insert_or_assign(entry.rank, std::move(entry));
}

}  // namespace message
