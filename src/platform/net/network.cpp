/*
 * Combines the polling of game messages and account requests, and lets a headless frame wait until
 * both have come to rest.
 */
#include "platform/net/network.h"

#include <chrono>

#include "base/log.h"

namespace platform {

bool Network::Poll() {
    // Polled into a variable first, so that short-circuiting cannot skip either side.
    const bool messages = m_messages.Poll();
    return m_account.Poll() || messages;
}

void Network::Settle(const std::function<base::Traffic()>& pumpServer) {
    m_account.Wait();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (true) {
        const base::Traffic server = pumpServer();
        const auto client = m_messages.Pump();
        // Pump gives nothing while dialling, so an unfinished connection does not count as
        // settled.
        if (client && client->Mirrors(server)) return;
        if (std::chrono::steady_clock::now() > deadline) return base::LogError("the connection does not settle");
        std::this_thread::yield();
    }
}

}  // namespace platform
