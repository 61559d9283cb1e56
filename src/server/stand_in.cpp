/*
 * Runs the game server and the web centre as one unit that can be stopped and started again.
 * Running owns everything that lives between the two, so Stop destroys it and Start builds it anew
 * from the data folder. The options outlive it and carry the ports across. While stopped, the
 * forwarding calls do nothing.
 */
#include "server/stand_in.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/script_error.h"
#include "server/centre/accounts.h"
#include "server/centre/web_centre.h"
#include "server/core/game_server.h"

namespace server {

namespace {

// Two stand-ins on one folder would overwrite each other's saves.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        // A failure here shows when the folder is opened below.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        // Close-on-exec keeps a launched program from inheriting the descriptor, and with it the
        // lock.
        m_descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_descriptor < 0) base::Raise("{}: cannot be used as the data folder", folder.string());
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when the constructor raises.
            close(m_descriptor);
            base::Raise("{}: another running game uses this data folder; choose one with --data", folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Closing the descriptor also releases the lock.
    ~FolderLock() { close(m_descriptor); }

private:
    int m_descriptor;
};

}  // namespace

struct StandIn::Running {
    // Notes the ports that were found free in `options`.
    explicit Running(StandInOptions& options)
        : m_lock(options.m_data), m_accounts(options.m_data / "accounts.json"), m_game(options, m_accounts) {
        // The game port must be noted before the centre is built, as the centre is given these
        // options. Writing both ports back lets a restart use the same ones.
        options.m_gamePort = m_game.Port();
        options.m_centrePort = m_centre.emplace(options, m_accounts).Port();
    }

    // Members are destroyed in reverse order, so the lock is held until the servers and accounts
    // are gone.
    FolderLock m_lock;
    Accounts m_accounts;
    GameServer m_game;
    std::optional<WebCentre> m_centre;
};

StandIn::StandIn(StandInOptions options) : m_options(std::move(options)) {
    Start();
}

// Defined here, where Running is complete, as the unique_ptr needs.
StandIn::~StandIn() = default;

void StandIn::Start() {
    if (!m_running) m_running = std::make_unique<Running>(m_options);
}

void StandIn::Stop() {
    m_running.reset();
}

std::string StandIn::Centre() const {
    return base::Endpoint{LOOPBACK, m_options.m_centrePort}.ToString();
}

base::Traffic StandIn::Pump() {
    return m_running ? m_running->m_game.Pump() : base::Traffic{};
}

void StandIn::DropConnections() {
    if (m_running) m_running->m_game.DropConnections();
}

void StandIn::EditPlayers(std::function<void(Player&)> edit) {
    if (m_running) m_running->m_game.EditPlayers(std::move(edit));
}

}  // namespace server
