// Redeeming a gift code.
#pragma once

#include "message/msg_base.h"

namespace message {

struct MsgDoGiftReceive : Msg<MSG_TAG::GIFT_RECEIVE> {
    std::string m_sCode;

    void Fields(auto& wire) { wire(m_sCode); }
};

using MsgAckGiftReceive = Ack<MSG_TAG::GIFT_RECEIVE>;

}  // namespace message
