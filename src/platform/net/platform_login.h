// The account layer: signs the player in at the web centre and gets the ticket for the game server.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace platform {

class UserDefaults;

struct AccountOptions {
    std::string m_centre;       // HOST:PORT
    bool m_isEmbedded = false;  // the game's own centre is the same one on whatever port it listens
};

// What the account layer asks of the game.
struct AccountHooks {
    std::function<void()> m_openLogin = [] {};
    std::function<void()> m_openServerChoice = [] {};
    std::function<void()> m_startWaiting = [] {};
    std::function<void()> m_stopWaiting = [] {};
    std::function<void(const std::string& text)> m_showError = [](const std::string&) {};
};

struct PreLoginResult {
    bool m_bSuccess = false;
    std::string m_sUserName;
    std::string m_sAccountID;  // decimal; after a failure, the language key of the error
    std::string m_sPassword;   // a ticket, never the player's password
    std::optional<std::string> m_sIpAddress;
    std::optional<std::string> m_sPort;
};

// Callbacks run in a later Poll. Only the latest login callback is kept: it hears whichever sign-in succeeds.
class PlatformLogin {
public:
    using LoginCallback = std::function<void(int error, const std::string& serverRecord)>;
    using PreLoginCallback = std::function<void(const PreLoginResult&)>;
    using GetCallback = std::function<void(bool success, const std::string& tag, const std::string& text)>;

    PlatformLogin(UserDefaults& defaults, AccountOptions options);
    void SetHooks(AccountHooks hooks) { m_hooks = std::move(hooks); }

    // Resumes the account used last, or makes a guest.
    void AutoLogin(LoginCallback callback);
    void StartLogin(LoginCallback callback);
    void SelectServer(LoginCallback callback);
    void GSPreLogin(PreLoginCallback callback);
    void ScriptHttpGetRequest(const std::string& link, const std::string& tag, GetCallback callback);

    void Platform_Login(const std::string& account, const std::string& password);
    // The new account takes over this device's guest, so that its progress is kept.
    void Platform_Register(const std::string& account, const std::string& password);
    bool IsGuestLogin() const;
    // Accounts change on the login screen only, so this tells the player the way there.
    void GuestRegister();

    // Says whether anything was delivered.
    bool Poll();
    // Blocks until the centre has answered everything.
    void Wait() { m_http.Wait(); }

private:
    using Rejection = std::function<void(const std::string& reason)>;

    void SignIn(const std::string& action, HttpClient::Form form, Rejection onRejected);
    void Resume(const std::string& tokenKey);
    void CompleteSignIn(const std::string& answer);
    PreLoginResult ReadPreLogin(const HttpResponse& response);
    std::string Link(const std::string& action) const;
    std::string Token() const;

    UserDefaults& m_defaults;
    AccountOptions m_options;
    std::string m_accountTokenKey;
    std::string m_guestTokenKey;
    AccountHooks m_hooks;
    HttpClient m_http;
    LoginCallback m_onLogin = [](int, const std::string&) {};
    std::function<void()> m_nextPoll;
    std::optional<PreLoginResult> m_lastPreLogin;
    bool m_isSigningIn = false;
};

}  // namespace platform
