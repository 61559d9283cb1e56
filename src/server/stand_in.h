// The stand-in: a web centre and a game server on loopback, so that the client runs and is tested end to end.
#pragma once

#include <memory>

#include "base/traffic.h"
#include "server/options.h"

namespace server {

class Player;

class StandIn {
public:
    // Starts at once. Raises a script error when a port is taken or another stand-in uses the data folder.
    explicit StandIn(StandInOptions options);
    ~StandIn();

    void Stop();
    // Again, from the saves alone, on the same ports.
    void Start();

    std::string Centre() const;  // HOST:PORT
    uint16_t GamePort() const { return m_options.m_gamePort; }

    // Lets a pumped game server work, and gives its side of the traffic.
    base::Traffic Pump();

    void DropConnections();
    // Changes each player who is logged in as a request would, and sends what `edit` pushes. Tests set scenes with it.
    void EditPlayers(std::function<void(Player&)> edit);

private:
    struct Running;

    StandInOptions m_options;
    std::unique_ptr<Running> m_running;
};

}  // namespace server
