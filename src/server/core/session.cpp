/*
 * Takes a connection from its first message to a logged-in player. Session answers clock and
 * account login requests itself and passes the rest to the player, whom it holds only once a login
 * has succeeded. The lobby checks the ticket and shares one player among the sessions of an
 * account.
 */
#include "server/core/session.h"

#include "message/account.h"
#include "message/server_time.h"
#include "server/centre/accounts.h"

namespace server {

using namespace message;

namespace {

constexpr int32_t SERVER_ID = 1;

int32_t HoursEastOfUtc(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    // Whole hours only: an offset of 19800 seconds, five and a half hours, gives 5.
    return static_cast<int32_t>(local.tm_gmtoff / 3600);
}

}  // namespace

std::shared_ptr<Player> Lobby::Enter(int64_t accountId, const std::string& ticket) {
    Check(m_accounts.IsValidTicket(accountId, ticket), BAD_TICKET);
    // The map holds weak pointers, so a player lives as long as a session holds them. After that,
    // the lock gives null and the player is loaded from the file again.
    std::shared_ptr<Player> player = m_online[accountId].lock();
    if (!player) m_online[accountId] = player = std::make_shared<Player>(m_world, GameFeatures(), accountId);
    return player;
}

Payloads Session::Serve(base::NetData& request) {
    // Too short to hold a type, so there is nothing to answer under.
    if (request.Remaining() < sizeof(int32_t)) return {};
    const auto type = static_cast<MSG_TAG>(base::NetCodec::ReadData<int32_t>(request));
    // Back to the start, because the decoder reads the message from there.
    request.ResetDataPos();
    try {
        return Dispatch(type, request);
    } catch (...) {
        return {ReplyToFailure(type)};
    }
}

Payloads Session::Edit(const std::function<void(Player&)>& edit) {
    return m_player ? m_player->Edit(edit) : Payloads{};
}

Payloads Session::Dispatch(MSG_TAG type, base::NetData& request) {
    switch (type) {
        case MSG_TAG::ACCOUNT_SERVERTIME: return TellTime();
        case MSG_TAG::ACCOUNT_LOGIN: return LogIn(request);
        case MSG_TAG::PLAYER_UPDATELOGINTIME:
        case MSG_TAG::PLAYER_ACTION_LOG: return {};  // one-way
        default: return Found(m_player, NOT_LOGGED_IN).Serve(type, request);
    }
}

Payloads Session::TellTime() const {
    const int64_t now = m_lobby.Now();
    return {
        Encode(MsgAckServerTime{.m_nServerTime = now, .m_nEastZone = HoursEastOfUtc(now), .m_nServerID = SERVER_ID})};
}

Payloads Session::LogIn(base::NetData& request) {
    // Dropped first, so a failed second login leaves the connection logged out.
    m_player.reset();
    const auto login = Decode<MsgDoAccLogin>(request);
    const std::shared_ptr<Player> player = m_lobby.Enter(login.m_nAccountID, login.m_sPassword);
    Payloads payloads = player->Login();
    m_player = player;

    const MsgAckAccLogin reply{.m_sVer = "1.0", .m_nCodeVer = 1, .m_nPlyID = player->Id(), .m_nServerID = SERVER_ID};
    // The account reply goes ahead of all that the player's login gave.
    payloads.insert(payloads.begin(), Encode(reply));
    return payloads;
}

}  // namespace server
