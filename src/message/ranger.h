// The pushes that keep the player's rangers. No screen sends the two requests.
#pragma once

#include "message/msg_base.h"
#include "message/util.h"

namespace message {

using MsgDoViewRanger = Msg<MSG_TAG::RANGER_VIEWRANGER>;

struct MsgAckViewRanger : Ack<MSG_TAG::RANGER_VIEWRANGER> {
    std::vector<rules::Ranger> m_tRangers;

    void Fields(auto& wire) { wire(m_tRangers); }
};

struct MsgDoDismissRanger : Msg<MSG_TAG::RANGER_DISMISSRANGER> {
    int64_t m_nRangerID = 0;

    void Fields(auto& wire) { wire(m_nRangerID); }
};

struct MsgAckDismissRanger : Ack<MSG_TAG::RANGER_DISMISSRANGER> {
    std::vector<int64_t> m_tRangerIDs;

    void Fields(auto& wire) { wire(m_tRangerIDs); }
};

}  // namespace message
