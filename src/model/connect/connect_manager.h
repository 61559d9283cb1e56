// The road from the account layer to a logged-in connection, and back onto it when the connection drops.
#pragma once

#include "model/connect/server_info.h"
#include "model/core/manager_base.h"

namespace platform {
struct PreLoginResult;
}

namespace model {

class ConnectManager : public Manager<MGR_TAG::CONNECT> {
public:
    // The servers, or else the text that says why there are none.
    using ListCallback = std::function<void(const std::optional<ServerList>& servers, const std::string& error)>;
    enum class Cache { EveryAnswer, SuccessOnly };

    ConnectManager();
    void InitMsgMap() override;

    void PlatformLogin();
    void StartLogin();
    void SelectServer();
    void GSPreLogin();
    bool IsConnected() const;
    // To the test server of the options, without a pre-login; only once a server has been chosen.
    void DoConnectDirect(int64_t accountId, const std::string& password);

    void OnLoginComplete(int error, const std::string& serverInfo);
    void OnGetInfoComplete(const platform::PreLoginResult& result);

    void FetchServerList(Cache cache, ListCallback callback);
    std::optional<ServerList> CachedServerList() const;

    std::optional<ServerInfo> m_tCurServerInfo;
    // Set for good by the first trip to the background: from then on, reconnecting asks nobody.
    bool m_bReconnect = false;

private:
    struct Destination {
        int64_t m_nServerID = 0;
        std::string m_sIpAddress;
        std::string m_sPort;

        bool operator==(const Destination&) const = default;
    };

    void ConnectSuccess(const message::MsgBase&);
    void DisConnected(const message::MsgBase&);
    void ReConnect();
    std::optional<Destination> DestinationOf(const platform::PreLoginResult& result) const;
    void Connect(const Destination& destination);
    void SendAccountLogin() const;

    int64_t m_nAccountID = 0;
    std::string m_sPassword;
    std::string m_sUserName;
    Destination m_destination;  // of the latest connection
    // The question whether to reconnect, while it is asked: one for a lost connection, gone once it is back.
    std::shared_ptr<ShownDialog> m_lostDialog;

    bool m_bSuccess = false;
    std::string m_tag;
    std::string m_tServiceResult;
};

std::optional<int64_t> ParseAccountID(std::string_view decimal);

// For a host that wants the test login screen in place of the answer that it was asked for.
void OpenTestLogin();

}  // namespace model
