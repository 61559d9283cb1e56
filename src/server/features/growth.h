// Growing rangers: experience from pills, awakening for its items, and what souls buy: a new ranger, or another star.
#pragma once

#include "message/upgrade.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NOT_COMPOSABLE{0x2301};
inline constexpr Result NOT_ENOUGH_SOULS{0x2302};
inline constexpr Result STARS_AT_TOP{0x2303};
inline constexpr Result NOT_A_PILL{0x2304};
inline constexpr Result FULLY_AWAKENED{0x2305};
inline constexpr Result NOT_ENOUGH_TO_AWAKEN{0x2306};
inline constexpr Result AT_LEVEL_CAP{0x2307};

class Growth : public Feature {
public:
    explicit Growth(Player& player);

private:
    void LevelUp(const message::MsgDoUpgrade& request);
    void Awaken(const message::MsgDoWake& request);
    message::MsgAckComposeRanger Compose(const message::MsgDoComposeRanger& request);
    void RaiseStar(const message::MsgDoStarRanger& request);
    void SpendSouls(int32_t soulId, int32_t amount);
};

}  // namespace server
