// The counters and times that the server keeps for a player. These pushes have no reply header.
#pragma once

#include "message/msg_base.h"

namespace message {

// Serves PLAYERPARAMLONG_PUSH too: the type decides how wide the values travel.
struct MsgPushPlayerParam : Msg<MSG_TAG::PLAYERPARAM_PUSH> {
    using ParamMap = std::map<int32_t, int64_t>;

    ParamMap m_tParamMap;

    void Fields(Wire& wire) {
        if (m_nType == MSG_TAG::PLAYERPARAMLONG_PUSH) {
            wire(m_tParamMap);
        } else if (m_nType == MSG_TAG::PLAYERPARAM_PUSH) {
            std::map<int32_t, int32_t> narrow(m_tParamMap.begin(), m_tParamMap.end());
            wire(narrow);
            m_tParamMap = {narrow.begin(), narrow.end()};
        }
    }
};

}  // namespace message
