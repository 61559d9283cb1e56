/*
 * Takes the player from the platform login to the account login on the game server, and through
 * the same steps again after a lost connection. OnLoginComplete keeps the chosen server;
 * GSPreLogin asks for credentials, OnGetInfoComplete stores them and connects, and ConnectSuccess
 * sends them. The credentials must therefore be stored before Connect is called. FetchServerList
 * stands beside this path and keeps an answer for CachedServerList.
 */
#include "model/connect/connect_manager.h"

#include <charconv>

#include "message/account.h"
#include "model/connect/login_presenter.h"
#include "model/core/config_manager.h"
#include "model/core/sync_timer.h"
#include "platform/net/network.h"

namespace model {

using common::GetDesc;

namespace {

// Used for the test server, and when a pre-login answer gives an address without a port.
constexpr const char* SERVER_PORT = "443";

// Without a login presenter the change of state is dropped, not remembered.
void SwitchLoginState(VIEW_STATE state) {
    if (auto* presenter = FindPresenter<LoginPresenter>()) presenter->SwitchState(state);
}

void FailPreLogin(const std::string& key) {
    Ui().PopError(GetDesc(key));
    // Ends the waiting that GSPreLogin began; after a failure no later step would do it.
    Ui().StopWaiting();
}

std::string ServerListLink() {
    const platform::UserDefaults& defaults = GetDefaults();
    return fmt::format("http://{}/webgamecenter/serverlistservlet?who={}&gameid={}",
                       defaults.GetString("webcenter_domain"), defaults.GetString("platform_who"),
                       defaults.GetString("platform_gameid"));
}

}  // namespace

std::optional<int64_t> ParseAccountID(std::string_view decimal) {
    int64_t id = 0;
    const auto [stop, error] = std::from_chars(decimal.begin(), decimal.end(), id);
    // The whole text has to be the number: "12a" stops early, while an empty text or a value
    // beyond 64 bits is an error, and each gives none. A leading minus is accepted, a plus is not.
    return error == std::errc() && stop == decimal.end() ? std::optional(id) : std::nullopt;
}

void OpenTestLogin() {
    Ui().StopWaiting();
    common::AddNotification(NOTIFY_TAG::ACCOUNT_VLOGIN_OPEN);
}

ConnectManager::ConnectManager() {
    // The hooks capture nothing, so they do not depend on this manager's lifetime.
    GetNetwork().Account().SetHooks({
        .m_openLogin = [] { SwitchLoginState(VIEW_STATE::LOGIN); },
        .m_openServerChoice = [] { SwitchLoginState(VIEW_STATE::CHOOSESVR); },
        .m_startWaiting = [] { Ui().StartWaiting(); },
        .m_stopWaiting = [] { Ui().StopWaiting(); },
        .m_showError = [](const std::string& text) { Ui().PopError(text); },
    });
}

void ConnectManager::InitMsgMap() {
    Handle(&ConnectManager::ConnectSuccess, MSG_TAG::NEWCONNECT);
    Handle(&ConnectManager::DisConnected, MSG_TAG::DISCONNECT);
}

void ConnectManager::PlatformLogin() {
    // The bound callback holds a plain pointer to this manager, which must outlive the pending
    // login.
    GetNetwork().Account().AutoLogin(std::bind_front(&ConnectManager::OnLoginComplete, this));
}

void ConnectManager::StartLogin() {
    GetNetwork().Account().StartLogin(std::bind_front(&ConnectManager::OnLoginComplete, this));
}

void ConnectManager::SelectServer() {
    GetNetwork().Account().SelectServer(std::bind_front(&ConnectManager::OnLoginComplete, this));
}

void ConnectManager::GSPreLogin() {
    Ui().StartWaiting();
    ReConnect();
}

bool ConnectManager::IsConnected() const {
    return GetNetwork().Messages().IsConnected();
}

void ConnectManager::DoConnectDirect(int64_t accountId, const std::string& password) {
    if (!m_tCurServerInfo) return;
    // Shipped empty: without one, a connection would only fail and then offer to reconnect to the chosen server.
    const std::string testServer = FindModel<ConfigManager>().GetOption("test_server").value_or("");
    if (testServer.empty()) return Ui().PopError(GetDesc("未设置测试服务器地址"));
    m_nAccountID = accountId;
    m_sPassword = password;
    // Otherwise the name from an earlier platform login would go out with the test account.
    m_sUserName.clear();
    Connect({0, testServer, SERVER_PORT});
}

void ConnectManager::OnLoginComplete(int error, const std::string& serverInfo) {
    // An error code and an unreadable server description end alike, and a server chosen earlier
    // stays in place.
    const auto server = error == 0 ? ServerInfo::FromJson(serverInfo) : std::nullopt;
    if (!server) return Ui().PopError("login failed");
    m_tCurServerInfo = server;
    SwitchLoginState(VIEW_STATE::ENTERGAME);
}

void ConnectManager::OnGetInfoComplete(const platform::PreLoginResult& result) {
    // On failure this field carries the key of the error text instead of an account id.
    if (!result.m_bSuccess) return FailPreLogin(result.m_sAccountID);
    const auto accountId = ParseAccountID(result.m_sAccountID);
    if (!accountId) return FailPreLogin("账号信息有误");
    const auto destination = DestinationOf(result);
    if (!destination) return FailPreLogin("请先选择区服");

    // Written only after every check has passed, so a failed pre-login leaves the earlier
    // credentials whole.
    m_sUserName = result.m_sUserName;
    m_nAccountID = *accountId;
    m_sPassword = result.m_sPassword;
    // A live connection to the same destination is used again. No ConnectSuccess follows in that
    // case, so the waiting is ended and the login sent here.
    if (!IsConnected() || *destination != m_destination) return Connect(*destination);
    Ui().StopWaiting();
    SendAccountLogin();
}

void ConnectManager::FetchServerList(Cache cache, ListCallback callback) {
    const auto onAnswer = [this, cache, callback = std::move(callback)](bool success, const std::string& tag,
                                                                        const std::string& response) {
        const auto servers = success ? ParseServerList(response) : std::nullopt;
        // A request that succeeded with an unreadable list gets a text of its own; a failed one
        // passes its response on as the error.
        const std::string text = success && !servers ? GetDesc("无法读取区服列表") : response;
        // With Cache::EveryAnswer a failure replaces the kept answer too; otherwise the last
        // readable list survives it.
        if (servers || cache == Cache::EveryAnswer) {
            m_bSuccess = servers.has_value();
            m_tag = tag;
            m_tServiceResult = text;
        }
        // Called after the cache is updated, with either a list and an empty text, or no list and
        // the error text.
        callback(servers, servers ? "" : text);
    };
    GetNetwork().Account().ScriptHttpGetRequest(ServerListLink(), "FETCH_SVRLIST", onAnswer);
}

std::optional<ServerList> ConnectManager::CachedServerList() const {
    // The kept text may be an error message, so m_bSuccess decides whether it is parsed at all.
    return m_bSuccess ? ParseServerList(m_tServiceResult) : std::nullopt;
}

void ConnectManager::ConnectSuccess(const message::MsgBase&) {
    // The connection is back, so the question whether to reconnect is withdrawn; the member is
    // emptied before the dialog closes.
    if (const auto lost = std::exchange(m_lostDialog, nullptr)) lost->Close();
    Ui().StopWaiting();
    SyncTimer::DoSyncTime();
    common::AddNotification(NOTIFY_TAG::CONNECT_SUCCESS);
    SendAccountLogin();
}

void ConnectManager::DisConnected(const message::MsgBase&) {
    common::AddNotification(NOTIFY_TAG::CONNECT_FAILED);
    Ui().StopWaiting();
    // With this flag set the player is not asked.
    if (m_bReconnect) return ReConnect();
    // Every send on the lost connection reports it again, until the player answers.
    if (m_lostDialog && m_lostDialog->IsShown()) return;
    m_lostDialog = Ui().PopConfirm(
        GetDesc("你的网络好像不是很给力哦,与服务器连接断开了"), [this] { ReConnect(); }, true);
}

// Goes through the pre-login again, so the credentials and even the destination may differ from
// those of the lost connection.
void ConnectManager::ReConnect() {
    GetNetwork().Account().GSPreLogin(std::bind_front(&ConnectManager::OnGetInfoComplete, this));
}

std::optional<ConnectManager::Destination> ConnectManager::DestinationOf(const platform::PreLoginResult& result) const {
    const int64_t serverId = m_tCurServerInfo ? m_tCurServerInfo->m_nID : 0;
    // An address from the pre-login wins over that of the chosen server, though the id stays the
    // chosen server's, or 0 if there is none.
    if (result.m_sIpAddress) return Destination{serverId, *result.m_sIpAddress, result.m_sPort.value_or(SERVER_PORT)};
    if (m_tCurServerInfo) return Destination{serverId, m_tCurServerInfo->m_sIP, m_tCurServerInfo->m_sPort};
    return std::nullopt;
}

void ConnectManager::Connect(const Destination& destination) {
    // Kept so that OnGetInfoComplete can tell whether a live connection already leads to the
    // wanted server.
    m_destination = destination;
    GetNetwork().Messages().Connect(destination.m_sIpAddress, destination.m_sPort);
}

void ConnectManager::SendAccountLogin() const {
    SendMsg(
        message::MsgDoAccLogin{.m_nAccountID = m_nAccountID, .m_sPassword = m_sPassword, .m_sUserName = m_sUserName});
}

}  // namespace model
