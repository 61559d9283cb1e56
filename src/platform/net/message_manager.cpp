/*
 * Keeps at most one connection and runs it without a thread of its own: asio callbacks run inside
 * Pump, which Poll calls last. Those callbacks only fill the inbox, with received payloads or with
 * posted NEWCONNECT and DISCONNECT messages, and Poll later hands these to the handlers. Handlers
 * thus run outside asio's callbacks and may call Connect, which destroys the link. An attempt
 * start time is set from Connect until the attempt succeeds or its failure is posted.
 */
#include "platform/net/message_manager.h"

#include <asio/connect.hpp>

#include "base/endpoint.h"
#include "base/frame_socket.h"
#include "base/script_error.h"

namespace platform {

using asio::ip::tcp;

namespace {

constexpr double FAILURE_DELAY = 1;  // keeps silent reconnection from spinning
constexpr double CONNECT_TIMEOUT = 15;
constexpr int MAX_EVENTS_PER_PUMP = 256;  // a flooding server must not stall the frame

// Rewinds after reading, so the handler finds the type at the front again. Needs at least four
// bytes, which Receive checks.
int32_t TypeOf(base::NetData& payload) {
    const auto type = base::NetCodec::ReadData<int32_t>(payload);
    payload.ResetDataPos();
    return type;
}

}  // namespace

// One attempt and the connection it leads to. Destroying it cancels all that is pending.
struct MessageManager::Link {
    // Declared first so that it is destroyed last, after the resolver and sockets that refer to
    // it.
    asio::io_context m_io;
    tcp::resolver m_resolver{m_io};
    tcp::socket m_dialling{m_io};
    bool m_isDialling = true;
    std::shared_ptr<base::FrameSocket> m_socket;
};

MessageManager::MessageManager(Clock clock) : m_clock(std::move(clock)) {}

MessageManager::~MessageManager() = default;

void MessageManager::Connect(const std::string& address, const std::string& port) {
    base::Log("connecting to {}:{}", address, port);
    m_inbox.clear();
    // Ends the delivery loop in Poll when a handler calls Connect, as the inbox is now empty.
    m_deliverable = 0;
    m_attemptStart = m_clock();
    m_link.reset();
    // With an unusable address or port there is no link, but the start time stands, so
    // ReportFailedAttempt still posts DISCONNECT after a second.
    if (!address.empty() && base::ParsePort(port)) Dial(address, port);
}

bool MessageManager::IsConnected() const {
    return m_link && m_link->m_socket;
}

void MessageManager::SendMsg(const base::NetData& payload) {
    if (IsConnected()) return m_link->m_socket->Send(payload);
    // Several sends in a row without a connection thus post a single DISCONNECT.
    const bool isReported = !m_inbox.empty() && TypeOf(m_inbox.back()) == DISCONNECT;
    if (!m_attemptStart && !isReported) Post(DISCONNECT);
}

void MessageManager::AddMsgHandler(int32_t type, Handler handler) {
    m_handlers[type] = std::move(handler);
}

bool MessageManager::Poll() {
    const bool any = !m_inbox.empty();
    // The count is fixed up front, so messages posted by a handler wait for the next Poll.
    for (m_deliverable = m_inbox.size(); m_deliverable > 0;) {
        base::NetData payload = std::move(m_inbox.front());
        m_inbox.pop_front();
        --m_deliverable;
        if (const auto found = m_handlers.find(TypeOf(payload)); found != m_handlers.end()) {
            // The handler is copied because it may replace its own entry through AddMsgHandler
            // while it runs.
            base::Protected([&payload, handler = found->second] { handler(payload); });
        }
    }
    ReportFailedAttempt();
    Pump();
    return any;
}

std::optional<base::Traffic> MessageManager::Pump() {
    if (!m_link) return base::Traffic{};
    for (int event = 0; event < MAX_EVENTS_PER_PUMP && m_link->m_io.poll_one() > 0;) ++event;
    if (m_link->m_isDialling) return std::nullopt;
    return IsConnected() ? m_link->m_socket->Moved() : base::Traffic{};
}

void MessageManager::Dial(const std::string& address, const std::string& port) {
    m_link = std::make_unique<Link>();
    // The raw link pointer holds because the link owns the io_context: destroying the link
    // discards pending callbacks without running them.
    m_link->m_resolver.async_resolve(address, port, [this, link = m_link.get()](asio::error_code error, auto hosts) {
        if (error) return OnDialled(false);
        asio::async_connect(link->m_dialling, hosts, [this](asio::error_code failure, auto&&) { OnDialled(!failure); });
    });
}

void MessageManager::OnDialled(bool isConnected) {
    m_link->m_isDialling = false;
    if (!isConnected) return;
    m_attemptStart.reset();
    m_link->m_socket = std::make_shared<base::FrameSocket>(std::move(m_link->m_dialling));
    m_link->m_socket->Start([this](base::NetData payload) { Receive(std::move(payload)); },
                            [this] {
                                m_link->m_socket.reset();
                                Post(DISCONNECT);
                            });
    Post(NEWCONNECT);
}

// A refusal after 0.1 seconds is reported once 1 second has passed, one after 5 seconds at the
// next Poll, and a dial without any result after 15.
void MessageManager::ReportFailedAttempt() {
    if (!m_attemptStart) return;
    const bool isDialling = m_link && m_link->m_isDialling;
    if (m_clock() - *m_attemptStart < (isDialling ? CONNECT_TIMEOUT : FAILURE_DELAY)) return;
    m_attemptStart.reset();
    m_link.reset();
    Post(DISCONNECT);
}

void MessageManager::Receive(base::NetData payload) {
    if (payload.Remaining() < sizeof(int32_t)) return base::LogError("dropped a message without a type");
    const int32_t type = TypeOf(payload);
    if (type == NEWCONNECT || type == DISCONNECT) return base::LogError("dropped a message of reserved type {}", type);
    m_inbox.push_back(std::move(payload));
}

void MessageManager::Post(int32_t type) {
    base::NetCodec::WriteData(m_inbox.emplace_back(), type);
}

}  // namespace platform
