// The connection to the game server: sends payloads, and hands received ones to the handler of their type.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/net_data.h"
#include "base/traffic.h"

namespace platform {

class MessageManager {
public:
    using Clock = std::function<double()>;  // seconds from any start
    using Handler = std::function<void(base::NetData&)>;

    // Posted by this class as messages that hold their type alone; the server cannot send them.
    static constexpr int32_t NEWCONNECT = 1;
    static constexpr int32_t DISCONNECT = 2;

    explicit MessageManager(Clock clock);
    ~MessageManager();

    // Silently drops the open connection. Ends in NEWCONNECT or, no sooner than a second later, in DISCONNECT.
    void Connect(const std::string& address, const std::string& port);
    bool IsConnected() const;

    // Without a connection the payload is lost, and DISCONNECT is posted unless an attempt is under way.
    void SendMsg(const base::NetData& payload);

    // Replaces an earlier handler. Messages of a type without one are dropped.
    void AddMsgHandler(int32_t type, Handler handler);

    // Delivers what was read before this call, then reads on: an answer never overtakes the frame that asked.
    // Says whether it delivered any.
    bool Poll();

    // Works the socket without delivering anything. Gives nothing while a connection is being made.
    std::optional<base::Traffic> Pump();

private:
    struct Link;

    void Dial(const std::string& address, const std::string& port);
    void OnDialled(bool isConnected);
    void ReportFailedAttempt();
    void Receive(base::NetData payload);
    void Post(int32_t type);

    Clock m_clock;
    std::unique_ptr<Link> m_link;
    std::optional<double> m_attemptStart;
    std::map<int32_t, Handler> m_handlers;
    std::deque<base::NetData> m_inbox;
    size_t m_deliverable = 0;
};

}  // namespace platform
