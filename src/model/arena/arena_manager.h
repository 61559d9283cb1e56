// The arena as the server pushes it: the own record, the three opponents, the win-count rewards, the fight records and
// the rank list, with the tables of "config/arena.xml".
#pragma once

#include "message/arena.h"
#include "model/core/manager_base.h"
#include "rules/arena/arena_templates.h"

namespace model {

// Opens the rank list when it arrives. The view floor implements it.
class ArenaPresenter {
public:
    virtual ~ArenaPresenter() = default;
    virtual void ShowRanks() = 0;
};

class ArenaManager : public Manager<MGR_TAG::ARENA>, public rules::ArenaTemplates {
public:
    using CHALLENGE_TYPE = message::CHALLENGE_TYPE;
    using REWARD_TYPE = message::REWARD_TYPE;

    ArenaManager();
    void InitMsgMap() override;

    // Rebuilds m_rewardInfo and m_rewardChange: every tier not yet claimed, in the order of their win counts.
    void UpdateArenaReward(const std::map<int32_t, message::RewardInfo>& rewardInfoMap);

    // The opponent of a slot, or null when it holds none.
    const message::EnemyInfo* GetEnemy(int32_t slot) const;
    // The ranks from 1 on without a gap: the length of the rank list.
    int32_t RankListLength() const;
    // Extra challenges that the VIP level still allows to buy today.
    int32_t GetBuyableTimes() const;

    std::optional<message::ChallengeInfo> m_challengeInfo;  // none before the first push
    std::map<int32_t, message::EnemyInfo> m_enemysInfo;     // by slot
    std::vector<message::RewardInfo> m_rewardInfo;
    std::vector<message::CameraInfo> m_cameraInfo;
    std::map<int32_t, message::EnemyInfo> m_rankInfo;  // by rank
    int32_t m_nIndex = 0;                              // the slot to challenge once the cooldown is paid off
    int32_t tmplid = 0;                                // the item of the win-count reward being claimed
    int32_t m_rewardChange = 0;                        // 1 while a reached tier is not claimed

private:
    void OnChallengeInfo(const message::MsgAckInfoChallenge& push);
    void OnEnemies(const message::MsgAckInfoEnemy& reply);
    void OnRewards(const message::MsgAckInfoReward& push);
    void OnRecords(const message::MsgAckInfoCamera& push);
    void OnSpeeded(const message::MsgAckViewSpeeded& reply);
    void OnRanks(const message::MsgAckRequireRank& reply);
    void OnRewardClaimed(const message::MsgAckGetSerialWinReward& reply);
};

}  // namespace model
