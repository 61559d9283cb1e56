// Growing rangers. The types' names do not tell what travels under them; the classes' names do.
#pragma once

#include "message/msg_base.h"

namespace message {

struct MsgDoComposeRanger : Msg<MSG_TAG::PRACTICE_PRACTICEINFO> {
    int32_t m_nTmplID = 0;

    void Fields(auto& wire) { wire(m_nTmplID); }
};

struct MsgAckComposeRanger : Ack<MSG_TAG::PRACTICE_PRACTICEINFO> {
    int32_t resulttmplid = 0;

    void Fields(auto& wire) { wire(resulttmplid); }
};

struct MsgDoStarRanger : Msg<MSG_TAG::PRACTICE_COMPOSE> {
    int64_t m_nRangerID = 0;

    void Fields(auto& wire) { wire(m_nRangerID); }
};

using MsgAckStarRanger = Ack<MSG_TAG::PRACTICE_COMPOSE>;

}  // namespace message
