// Achievements and daily tasks: each node's progress is counted from the player's state, and a finished node pays
// the reward of "server/activities.xml" once; a daily task once a day.
#pragma once

#include "message/achievement.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_NODE{0x2C01};
inline constexpr Result NODE_NOT_FINISHED{0x2C02};
inline constexpr Result NODE_CLAIMED{0x2C03};

class Achievements : public Feature {
public:
    enum State : int32_t { NORECIEVE = 0, RECIEVE = 1, FINISH = 2, GET = 3 };

    explicit Achievements(Player& player) : Feature(player) { On(&Achievements::Claim); }

    void Saved(Archive& save) override { save("claimed", m_claimed)("daily", m_dailyClaimed)("day", m_day); }
    void CatchUp() override;
    void PushLogin() override;

private:
    message::MsgAckReceive Claim(const message::MsgDoReceive& request);
    std::map<int32_t, rules::AchieveState> States() const;
    // Only what changed since the client was told.
    void PushChanges();

    std::set<int32_t> m_claimed;
    std::set<int32_t> m_dailyClaimed;  // Today's.
    int64_t m_day = -1;
    std::map<int32_t, rules::AchieveState> m_pushed;
};

}  // namespace server
