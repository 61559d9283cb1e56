// What a server may send that no request of the player's asked for: a battle start, and a guide's completion.
#pragma once

#include "base/net_data.h"
#include "message/guide.h"

namespace view::guide {

// The shortest battle start that the client takes: no units, and a seed.
inline base::NetData ShortestBattleStart() {
    const uint8_t bytes[] = {0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff,
                             0x32, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    return base::NetData(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

// A server's word that a guide is complete, which no request asked for.
inline message::MsgAckCompleteGuide Completed(int32_t guideId) {
    message::MsgAckCompleteGuide reply;
    reply.m_nGuideID = guideId;
    return reply;
}

}  // namespace view::guide
