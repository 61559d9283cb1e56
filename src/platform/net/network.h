// The game's whole link with the outside: the game server's messages and the account layer.
#pragma once

#include "platform/net/message_manager.h"
#include "platform/net/platform_login.h"

namespace platform {

class Network {
public:
    Network(UserDefaults& defaults, AccountOptions options, MessageManager::Clock clock)
        : m_messages(std::move(clock)), m_account(defaults, std::move(options)) {}

    MessageManager& Messages() { return m_messages; }
    PlatformLogin& Account() { return m_account; }

    // Once a frame: delivers the answers that are in, and says whether there were any.
    bool Poll();

    // Ends a headless frame: returns when all that was sent either way has been read, so every answer is delivered
    // on exactly the next frame. `pumpServer` lets a server in this process work and returns its side of the traffic.
    void Settle(const std::function<base::Traffic()>& pumpServer);

private:
    MessageManager m_messages;
    PlatformLogin m_account;
};

}  // namespace platform
