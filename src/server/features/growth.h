// What souls buy: a new ranger, or another star for one that the player has.
#pragma once

#include "message/upgrade.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NOT_COMPOSABLE{0x2301};
inline constexpr Result NOT_ENOUGH_SOULS{0x2302};
inline constexpr Result STARS_AT_TOP{0x2303};

class Growth : public Feature {
public:
    explicit Growth(Player& player);

private:
    message::MsgAckComposeRanger Compose(const message::MsgDoComposeRanger& request);
    void RaiseStar(const message::MsgDoStarRanger& request);
    void SpendSouls(int32_t soulId, int32_t amount);
};

}  // namespace server
