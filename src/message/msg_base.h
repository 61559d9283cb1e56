// What every message is made of: its type, for most replies the reply header, then the fields of its `Fields`.
//
//   struct MsgDoSell : Msg<MSG_TAG::SHOP_SELL> {
//       int64_t m_nID = 0;
//       void Fields(auto& wire) { wire(m_nID); }
//   };
//   SendMsg(MsgDoSell{.m_nID = id});
#pragma once

#include <string>

#include "message/msg_tag.h"
#include "message/wire.h"

namespace message {

struct MsgBase {
    MSG_TAG m_nType{};

    void Fields(Wire&) {}
};

struct AckMsgBase : MsgBase {
    // A refusal has no body, unless a message hides this with true.
    static constexpr bool BODY_ON_FAILURE = false;

    int32_t m_nResult = 0;
    std::string m_sError;

    void Header(Wire& wire) {
        wire(m_nResult);
        if (m_nResult == 0) return;
        int32_t hasText = m_sError.empty() ? 0 : 1;
        wire(hasText);
        if (hasText == 1) wire(m_sError);
    }
};

// The base of a request, or of a push without the reply header.
template <MSG_TAG Type, typename Base = MsgBase>
struct Msg : Base {
    static constexpr MSG_TAG TYPE = Type;

    Msg() { this->m_nType = Type; }
};

// The base of a reply or push with the header; by itself, a reply that is only a header.
template <MSG_TAG Type>
using Ack = Msg<Type, AckMsgBase>;

template <typename Message>
base::NetData Encode(Message message) {
    base::NetData data;
    Wire wire(data, Wire::Direction::Write);
    wire(message.m_nType);
    if constexpr (std::is_base_of_v<AckMsgBase, Message>) {
        message.Header(wire);
        if (message.m_nResult != 0 && !Message::BODY_ON_FAILURE) return data;
    }
    message.Fields(wire);
    return data;
}

// Throws base::ShortMessage when the payload ends early. A refusal with a whole header is a message even without a
// body.
template <typename Message>
Message Decode(base::NetData data) {
    Message message;
    data.ResetDataPos();
    Wire wire(data, Wire::Direction::Read);
    wire(message.m_nType);
    if constexpr (std::is_base_of_v<AckMsgBase, Message>) {
        message.Header(wire);
        if (message.m_nResult != 0) {
            try {
                Message withBody = message;
                if (Message::BODY_ON_FAILURE) withBody.Fields(wire);
                return withBody;
            } catch (const base::ShortMessage&) {
                return message;
            }
        }
    }
    message.Fields(wire);
    return message;
}

}  // namespace message
