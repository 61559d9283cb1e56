/*
 * Accepts connections on loopback and gives each one a session, whose answers go back over the
 * same socket. The lobby and the clients are touched by handlers of a single io_context, run
 * either by the server's own thread or, when pumped, by whoever calls Pump, so the code takes no
 * locks. DropConnections and EditPlayers therefore only post their work and return before it is
 * done. Requests, edits and the passing of a second each end with a look at the players whom a
 * change touched.
 */
#include "server/core/game_server.h"

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <list>
#include <thread>

#include "base/frame_socket.h"
#include "base/script_error.h"
#include "server/core/session.h"

namespace server {

using asio::ip::tcp;

class GameServer::Listener {
public:
    // The lobby is built before the port is bound, so the world and the tables are loaded by the
    // time a client can connect.
    Listener(const StandInOptions& options, const Accounts& accounts) : m_lobby(options, accounts) {
        try {
            m_acceptor = tcp::acceptor(m_io, {asio::ip::make_address(LOOPBACK), options.m_gamePort});
        } catch (const asio::system_error& error) {
            base::Raise("the game server cannot listen on {}:{}: {}", LOOPBACK, options.m_gamePort, error.what());
        }
        // Read back from the socket, because with port 0 the system picks a free one.
        m_port = m_acceptor.local_endpoint().port();
        Accept();
        // A pumped server gets neither thread nor heartbeat. Its accept is already waiting, and
        // Pump does both jobs.
        if (options.m_isPumped) return;
        CatchUpEverySecond();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~Listener() {
        // Ends the loop after the handler that is running. The join must come before the members
        // go, since handlers use them.
        m_io.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    uint16_t Port() const { return m_port; }

    void DropConnections() {
        asio::post(m_io, [this] {
            for (const Client& client : m_clients) client.m_socket->Close();
            m_clients.clear();
        });
    }

    void EditPlayers(std::function<void(Player&)> edit) {
        asio::post(m_io, [this, edit = std::move(edit)] {
            for (Client& client : m_clients) client.Send(client.m_session.Edit(edit));
            CatchUpTouched();
        });
    }

    // Runs on the caller's thread and never blocks: time is caught up first, then poll runs just
    // the handlers that are ready. The sums cover the clients still in the list afterwards, so one
    // that closed during the poll adds nothing.
    base::Traffic Pump() {
        CatchUp();
        m_io.poll();
        base::Traffic total;
        for (const Client& client : m_clients) {
            ++total.m_connections;
            total.m_bytesSent += client.m_socket->Moved().m_bytesSent;
            total.m_bytesReceived += client.m_socket->Moved().m_bytesReceived;
        }
        return total;
    }

private:
    struct Client {
        std::shared_ptr<base::FrameSocket> m_socket;
        Session m_session;

        void Send(const Payloads& payloads) const {
            for (const base::NetData& payload : payloads) m_socket->Send(payload);
        }
    };

    // Keeps one accept waiting: each completion starts the next, after an error by way of the
    // pause.
    void Accept() {
        m_acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error) return AcceptLater();
            Admit(std::move(socket));
            Accept();
        });
    }

    // Out of descriptors, most likely; trying again at once would only spin.
    void AcceptLater() {
        m_pause.expires_after(std::chrono::milliseconds(100));
        m_pause.async_wait([this](asio::error_code) { Accept(); });
    }

    // Tells idle players too what time has brought them, such as energy.
    void CatchUp() {
        const int64_t now = m_lobby.Now();
        // Lets the work through once per value of the clock, however often Pump is called. With
        // 1000 stored, a call at 1000 returns, and a call at 1001 stores 1001 and goes on.
        if (std::exchange(m_caughtUpTo, now) == now) return;
        // An empty edit is still a whole transaction, so what the features push in CatchUp is
        // saved and then sent. A session without a player gives nothing.
        for (Client& client : m_clients) base::Protected([&] { client.Send(client.m_session.Edit([](Player&) {})); });
        CatchUpTouched();
    }

    // A letter or an application delivered to a player who is online reaches them at once. Whom these catch-ups
    // touch in turn waits for the next call.
    void CatchUpTouched() {
        const std::set<int64_t> touched = m_lobby.TakeTouched();
        for (Client& client : m_clients) {
            if (!touched.contains(client.m_session.PlayerId())) continue;
            base::Protected([&] { client.Send(client.m_session.Edit([](Player&) {})); });
        }
    }

    void CatchUpEverySecond() {
        m_heartbeat.expires_after(std::chrono::seconds(1));
        m_heartbeat.async_wait([this](asio::error_code) {
            // The timer is set again only after the work, so a slow catch-up delays the next one
            // instead of letting them pile up.
            CatchUp();
            CatchUpEverySecond();
        });
    }

    void Admit(tcp::socket socket) {
        // Inserted before the socket starts, because both callbacks hold the iterator. A list
        // keeps it valid while other clients come and go.
        const auto client = m_clients.insert(
            m_clients.end(), Client{std::make_shared<base::FrameSocket>(std::move(socket)), Session(m_lobby)});
        client->m_socket->Start(
            [this, client](base::NetData request) {
                // The requester has the reply before any catch-up that the request caused, their
                // own included.
                client->Send(client->m_session.Serve(request));
                CatchUpTouched();
            },
            [this, client] { m_clients.erase(client); });
    }

    // Comes before the clients because their sessions refer to it, and members are destroyed in
    // reverse order.
    Lobby m_lobby;
    // Must stay above the acceptor, the timers and the clients, which use it until they are
    // destroyed.
    asio::io_context m_io;
    tcp::acceptor m_acceptor{m_io};
    asio::steady_timer m_pause{m_io};
    asio::steady_timer m_heartbeat{m_io};
    int64_t m_caughtUpTo = 0;
    uint16_t m_port = 0;
    std::list<Client> m_clients;
    std::thread m_thread;
};

GameServer::GameServer(const StandInOptions& options, const Accounts& accounts)
    : m_listener(std::make_unique<Listener>(options, accounts)) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
GameServer::~GameServer() = default;

uint16_t GameServer::Port() const {
    return m_listener->Port();
}

void GameServer::DropConnections() {
    m_listener->DropConnections();
}

void GameServer::EditPlayers(std::function<void(Player&)> edit) {
    m_listener->EditPlayers(std::move(edit));
}

base::Traffic GameServer::Pump() {
    return m_listener->Pump();
}

}  // namespace server
