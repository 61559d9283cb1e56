// One connection's conversation, without the socket: the clock, the account login, then the player's requests.
#pragma once

#include "server/core/player.h"

namespace server {

class Accounts;

// Who may log in, and who has. Two connections of one account share its player.
class Lobby {
public:
    Lobby(const StandInOptions& options, const Accounts& accounts) : m_world(options), m_accounts(accounts) {
        LoadGameTables(m_world);
    }

    std::shared_ptr<Player> Enter(int64_t accountId, const std::string& ticket);
    int64_t Now() const { return m_world.Now(); }
    // The players whom a change of the world concerns, since the last call.
    std::set<int64_t> TakeTouched() { return m_world.TakeTouched(); }

private:
    World m_world;
    const Accounts& m_accounts;
    std::map<int64_t, std::weak_ptr<Player>> m_online;
};

class Session {
public:
    explicit Session(Lobby& lobby) : m_lobby(lobby) {}

    // Never throws: whatever goes wrong becomes a refusal under the request's type.
    Payloads Serve(base::NetData& request);
    Payloads Edit(const std::function<void(Player&)>& edit);
    // 0 before the login.
    int64_t PlayerId() const { return m_player ? m_player->Id() : 0; }

private:
    Payloads Dispatch(message::MSG_TAG type, base::NetData& request);
    Payloads TellTime() const;
    Payloads LogIn(base::NetData& request);

    Lobby& m_lobby;
    std::shared_ptr<Player> m_player;
};

}  // namespace server
