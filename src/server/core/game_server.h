// The game server's sockets: one session for each connection on loopback.
#pragma once

#include <functional>
#include <memory>

#include "base/traffic.h"
#include "server/options.h"

namespace server {

class Accounts;
class Player;

class GameServer {
public:
    // Serves until destroyed. Raises a script error when the port is taken.
    GameServer(const StandInOptions& options, const Accounts& accounts);
    ~GameServer();

    uint16_t Port() const;
    void DropConnections();
    void EditPlayers(std::function<void(Player&)> edit);

    // Only for a pumped server: does the work that is waiting.
    base::Traffic Pump();

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

}  // namespace server
