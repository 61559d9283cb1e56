// The chat. Nobody else listens, so a line only comes back to whoever said it.
#pragma once

#include "message/talk.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result BAD_CHAT_LINE{0x2901};

class Chat : public Feature {
public:
    explicit Chat(Player& player) : Feature(player) { On(&Chat::Say); }

private:
    message::MsgAckSendTalk Say(const message::MsgDoSendTalk& request);
};

}  // namespace server
