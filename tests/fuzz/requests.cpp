// The stand-in's game server as a hostile client talks to it: each input is a stream of frames on one connection, which
// the target logs in again whenever an input has left it logged out, served request by request as the session serves
// the socket's. Whatever the requests, the session answers or refuses; a crash, a leak, undefined behaviour or a hang
// is a finding.
#include "base/file.h"
#include "base/log.h"
#include "fuzz/support/frames.h"
#include "message/account.h"
#include "server/centre/accounts.h"
#include "server/core/session.h"

namespace {

struct Server {
    base::TempDir m_data;
    int64_t m_now = 1'700'000'000;
    server::Accounts m_accounts{m_data.Path() / "accounts.json"};
    server::SignIn m_guest = m_accounts.CreateGuest();
    server::Lobby m_lobby{{.m_content = base::DefaultContentDir(),
                           .m_data = m_data.Path(),
                           .m_profile = server::Profile::Veteran,
                           .m_now = [this] { return m_now; }},
                          m_accounts};
    server::Session m_session{m_lobby};

    void LogIn() {
        base::NetData login =
            message::Encode(message::MsgDoAccLogin{.m_nAccountID = m_guest.m_id, .m_sPassword = m_guest.m_ticket});
        m_session.Serve(login);
    }
};

Server* g_server = nullptr;

constexpr size_t kMostRequests = 64;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    base::SetLogLevel(base::LogLevel::Muted);
    g_server = new Server;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_server->m_session.PlayerId() == 0) g_server->LogIn();
    for (base::NetData& request : fuzz::FramesOf(data, size, kMostRequests)) {
        ++g_server->m_now;
        g_server->m_session.Serve(request);
    }
    return 0;
}
