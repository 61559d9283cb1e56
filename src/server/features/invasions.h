// The invasions: a day's waves, each a battle once its time has come. Waves won in a row pay the streak reward on
// offer, which gold exchanges for another; every won wave pays silver and its mystery item.
#pragma once

#include "message/activity.h"
#include "rules/item/drop.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_WAVE_LEFT{0x3601};
inline constexpr Result WAVE_NOT_DUE{0x3602};

class Invasions : public Feature {
public:
    enum Outcome : int32_t { WIN = 1, LOSS = 2, DRAW = 3 };

    explicit Invasions(Player& player);

    void Saved(Archive& save) override;
    void CatchUp() override;
    void PushLogin() override { PushInfo(); }

private:
    void Challenge(const message::MsgDoInvadeChallenge&);
    message::MsgAckInvadeFreshReward FreshReward(const message::MsgDoInvadeFreshReward&);
    rules::Drops PayWin(int32_t wave);
    void Lose();
    void PushInfo();
    // Another streak reward than the one on offer, when there is another.
    int32_t DrawStreakReward() const;

    int64_t m_day = -1;
    rules::InvadeInfo m_info;
};

}  // namespace server
