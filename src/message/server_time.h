// Asking the server for its clock.
#pragma once

#include "message/msg_base.h"

namespace message {

struct MsgDoReqServerTime : Msg<MSG_TAG::ACCOUNT_SERVERTIME> {};

struct MsgAckServerTime : Msg<MSG_TAG::ACCOUNT_SERVERTIME> {
    int64_t m_nServerTime = 0;
    int32_t m_nEastZone = 0;
    int32_t m_nServerID = 0;

    void Fields(auto& wire) { wire(m_nServerTime, m_nEastZone, m_nServerID); }
};

}  // namespace message
