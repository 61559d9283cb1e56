// The one front to the network: a handler for each message type, and the spinner from a request to its reply.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/current.h"
#include "message/msg_base.h"

namespace platform {
class MessageManager;
}

namespace model {

class MessageDelegate : public base::Current<MessageDelegate> {
public:
    using Transport = std::function<void(const base::NetData&)>;

    explicit MessageDelegate(platform::MessageManager& network);

    // Shows the spinner until a message of the type sent last arrives. There is no time-out.
    void SendMsg(const base::NetData& payload);
    void SendOneWay(const base::NetData& payload) { m_transport(payload); }

    // Replaces an earlier handler of the type.
    template <typename Message>
    void AddMsgHandle(message::MSG_TAG type, std::function<void(const Message&)> handler) {
        m_tHandlers[type] = [handler = std::move(handler)](base::NetData payload) {
            handler(message::Decode<Message>(std::move(payload)));
        };
        m_tDecoders[type] = [](base::NetData payload) { (void)message::Decode<Message>(std::move(payload)); };
        Subscribe(type);
    }

    void OnReceiveMsg(base::NetData payload);

    std::vector<message::MSG_TAG> HandledTypes() const;
    // Reads the payload as the class of that handled type would, and drops it unhandled; throws base::ShortMessage
    // where the handler would not be called. For looking at what the wire can make of a payload.
    void DecodeOnly(message::MSG_TAG type, base::NetData payload) const { m_tDecoders.at(type)(std::move(payload)); }
    // Sends through `transport` from now on, and returns the way used so far.
    Transport Divert(Transport transport) { return std::exchange(m_transport, std::move(transport)); }

private:
    void Subscribe(message::MSG_TAG type);

    platform::MessageManager& m_network;
    Transport m_transport;
    std::map<message::MSG_TAG, std::function<void(base::NetData)>> m_tHandlers;
    std::map<message::MSG_TAG, std::function<void(base::NetData)>> m_tDecoders;
    std::optional<message::MSG_TAG> m_nTypeWaiting;
    bool m_bIsWaiting = false;
};

template <typename Request>
void SendMsg(Request request) {
    MessageDelegate::Instance().SendMsg(message::Encode(std::move(request)));
}

// For the messages that get no reply: no spinner, and the awaited type stays.
template <typename Request>
void SendOneWay(Request request) {
    MessageDelegate::Instance().SendOneWay(message::Encode(std::move(request)));
}

}  // namespace model
