// How the player appears to others: the choice of head, and the profile. Only one's own profile can be asked for.
#pragma once

#include "message/playerctrl.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_PLAYER{0x2D01};
inline constexpr Result HEAD_NOT_OWNED{0x2D02};

class Appearance : public Feature {
public:
    explicit Appearance(Player& player);

private:
    void ChangeHead(const message::MsgDoChangeHead& request);
    message::MsgAckViewPlayer View(const message::MsgDoViewPlayer& request);
    rules::RangerViewInfo DescribeRanger(int64_t id, int32_t position) const;
};

}  // namespace server
