// A game server as the web centre lists it, and the two that the player chose last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UserDefaults;
}

namespace model {

// In JSON: [id, name, address, port, state].
struct ServerInfo {
    enum State { NEW = 0, CROWDED = 1, SMOOTH = 2, MAINTENANCE = 3 };

    int64_t m_nID = 0;  // below 1: an empty slot of the list
    std::string m_sName;
    std::string m_sIP;
    std::string m_sPort;
    int64_t m_nState = NEW;

    static std::optional<ServerInfo> FromJson(const std::string& text);
    std::string ToJson() const;
};

using ServerList = std::vector<ServerInfo>;

// Nothing unless the text is an object whose "items" are all server records.
std::optional<ServerList> ParseServerList(const std::string& text);

class ServerChoices {
public:
    explicit ServerChoices(platform::UserDefaults& defaults) : m_defaults(defaults) {}

    std::optional<ServerInfo> Last() const;
    std::optional<ServerInfo> Previous() const;
    void Remember(const ServerInfo& server);
    void Forget();

private:
    platform::UserDefaults& m_defaults;
};

}  // namespace model
