// The first-come tasks: each part pays gold once its conditions are met, the more within its time after the player's
// creation; the final reward pays its items once every part is claimed.
#pragma once

#include "message/activity.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_TASK{0x3301};
inline constexpr Result TASK_NOT_FINISHED{0x3302};
inline constexpr Result TASK_CLAIMED{0x3303};

class FirstCome : public Feature {
public:
    enum Status : int32_t { NOTFINISH = 1, FINISH = 2, RECEIVE = 3 };

    explicit FirstCome(Player& player) : Feature(player) { On(&FirstCome::Claim); }

    void Saved(Archive& save) override { save("final", m_finalClaimed)("parts", m_claimed); }
    void Create(Profile) override;
    void CatchUp() override;
    void PushLogin() override { PushInfo(); }

private:
    void Claim(const message::MsgDoFirstServedReward& request);
    rules::FirstServedInfo Info() const;
    void PushInfo();

    bool m_finalClaimed = false;
    std::set<int32_t> m_claimed;
    rules::FirstServedInfo m_pushed;  // What the client was told last.
};

}  // namespace server
