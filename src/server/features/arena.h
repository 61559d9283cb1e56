// The player's side of the arena: the challenges of the day, the three opponents offered, the win count and its
// rewards, and the fight records with the battles to replay.
#pragma once

#include "message/arena.h"
#include "message/combat.h"
#include "rules/arena/arena_templates.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"
#include "server/features/arena_tables.h"

namespace server {

class Arena : public Feature {
public:
    explicit Arena(Player& player);

    void Saved(Archive& save) override;
    void CatchUp() override;
    void PushLogin() override;

private:
    struct FightRecord {
        message::CameraInfo m_info;
        std::string m_battle;  // the battle start, in hex

        void Saved(Archive& save);
    };

    message::MsgAckInfoEnemy Opponents(const message::MsgDoInfoEnemy&);
    void Challenge(const message::MsgDoChallengeTarget& request);
    void Buy(const message::MsgDoBuyChallengeTime& request);
    void Claim(const message::MsgDoGetSerialWinReward& request);
    message::MsgAckRequireRank Ranks(const message::MsgDoRequireRank&);
    void SeeRecords(const message::MsgDoViewChange&);
    void SpeedUp(const message::MsgDoViewSpeeded&);
    void Replay(const message::MsgDoCameraInfo& request);

    rules::Drops Won(int32_t slot);
    void Lost(int32_t slot);
    // Writes the record, moves the ranks for a win, and tells the player all that changed.
    void RecordFight(bool won);

    const ArenaSetup& Setup() const { return Table(LoadArenaSetup); }
    const rules::ArenaTemplates& Templates() const { return Table(rules::LoadArenaTemplates); }
    int32_t Terrain() const;
    int32_t Rank() const;
    void PushRecord();
    void PushRewards();
    void PushFights();

    int64_t m_day = 0;
    int32_t m_left = 0;    // challenges left today
    int32_t m_bought = 0;  // today
    int64_t m_nextStart = 0;
    int32_t m_wins = 0;
    std::set<int32_t> m_claimed;           // win counts
    std::map<int32_t, int64_t> m_offered;  // opponents by slot
    std::vector<FightRecord> m_records;    // oldest first
    bool m_unseen = false;

    // The challenge under way: its opponent and battle.
    int64_t m_target = 0;
    std::string m_battle;
};

}  // namespace server
