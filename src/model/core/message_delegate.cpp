/*
 * Sends requests through a replaceable transport and passes each incoming payload to the handler
 * of its type. Sending and receiving share the awaited type and the waiting flag, which together
 * decide when the spinner starts and stops.
 */
#include "model/core/message_delegate.h"

#include "base/log.h"
#include "model/core/registry.h"
#include "platform/net/message_manager.h"

namespace model {
namespace {

message::MSG_TAG TypeOf(const base::NetData& payload) {
    return message::Decode<message::MsgBase>(payload).m_nType;
}

}  // namespace

MessageDelegate::MessageDelegate(platform::MessageManager& network)
    : m_network(network), m_transport([&network](const base::NetData& payload) { network.SendMsg(payload); }) {}

void MessageDelegate::SendMsg(const base::NetData& payload) {
    // Overlapping requests start the spinner once. If A and then B are sent, the awaited type
    // becomes B, and A's reply no longer stops it.
    if (!std::exchange(m_bIsWaiting, true)) Ui().StartWaiting();
    m_nTypeWaiting = TypeOf(payload);
    // A reply that nobody handles must still end the wait.
    Subscribe(*m_nTypeWaiting);
    m_transport(payload);
}

void MessageDelegate::OnReceiveMsg(base::NetData payload) {
    // Stays 0 for the log line below when the payload is too short even to hold its type.
    message::MSG_TAG type{};
    try {
        type = TypeOf(payload);
        base::Log("init base msg\n{}", static_cast<int>(type));
        // The wait ends before the handler runs, so a reply whose body proves too short to decode
        // still stops the spinner.
        if (type == m_nTypeWaiting && std::exchange(m_bIsWaiting, false)) Ui().StopWaiting();
        if (const auto handle = base::ValueOr(m_tHandlers, type)) handle(std::move(payload));
    } catch (const base::ShortMessage& error) {
        base::LogError("message 0x{:X} dropped: {}", static_cast<uint32_t>(type), error.what());
    }
}

std::vector<message::MSG_TAG> MessageDelegate::HandledTypes() const {
    std::vector<message::MSG_TAG> types;
    types.reserve(m_tHandlers.size());
    for (const auto& [type, handler] : m_tHandlers) types.push_back(type);
    return types;
}

void MessageDelegate::Subscribe(message::MSG_TAG type) {
    m_network.AddMsgHandler(static_cast<int32_t>(type),
                            [this](base::NetData& payload) { OnReceiveMsg(std::move(payload)); });
}

}  // namespace model
