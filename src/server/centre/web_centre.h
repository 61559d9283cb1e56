// The web centre: the server list and the account service, over HTTP on loopback, on threads of its own.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <thread>

#include "server/options.h"

namespace httplib {
class Server;
}

namespace server {

class Accounts;

// The list of "server/servers.xml" as the centre sends it: id, name, address, port and state, every server leading
// to our game server. A script error when the file cannot be read.
nlohmann::json LoadServers(const StandInOptions& options);

class WebCentre {
public:
    // Serves until destroyed. Raises a script error when the port is taken.
    WebCentre(const StandInOptions& options, Accounts& accounts);
    ~WebCentre();

    uint16_t Port() const { return m_port; }

private:
    void Bind(uint16_t port);

    std::unique_ptr<httplib::Server> m_http;
    uint16_t m_port = 0;
    std::thread m_thread;
};

}  // namespace server
