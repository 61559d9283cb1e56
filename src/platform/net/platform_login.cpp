/*
 * Signs the player in at the web centre, stores the resulting tokens and fetches tickets for the
 * game server. Sign-ins go through SignIn, which posts a form and sends the answer to
 * CompleteSignIn, to a rejection function or to the login callback as a failure. Guest and account
 * tokens have separate keys, and a stored account token takes precedence. The latest login
 * callback is kept in a member, so a sign-in can pass through the login or server screens before
 * it reports. Poll drives both the HTTP answers and one deferred screen action.
 */
#include "platform/net/platform_login.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/log.h"
#include "base/script_error.h"
#include "platform/service/user_defaults.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr int LOGIN_FAILED = 1;
constexpr int HTTP_FORBIDDEN = 403;
constexpr const char* UNREACHABLE = "无法连接服务器，请检查网络后重试";

// Malformed text gives a discarded value instead of an exception; Text finds nothing in it and
// is_array is false.
json Parse(const std::string& text) {
    return json::parse(text, nullptr, false);
}

std::optional<std::string> Text(const json& answer, const char* key) {
    const auto found = answer.find(key);
    if (found == answer.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Only the centre's own "no" counts: after any other failure the stored tokens may still be good.
std::optional<std::string> RejectionOf(const HttpResponse& response) {
    return response.m_status == HTTP_FORBIDDEN ? Text(Parse(response.m_body), "error") : std::nullopt;
}

// The reason travels in the account ID field.
PreLoginResult FailedPreLogin(std::string reason) {
    PreLoginResult result;
    result.m_sAccountID = std::move(reason);
    return result;
}

}  // namespace

PlatformLogin::PlatformLogin(UserDefaults& defaults, AccountOptions options)
    : m_defaults(defaults), m_options(std::move(options)) {
    // Tokens are kept per centre: one centre must never see, or invalidate, those of another.
    const std::string realm = m_options.m_isEmbedded ? "" : "@" + m_options.m_centre;
    // For a centre "host:80" that is not embedded, the key is "platform_account_token@host:80".
    m_accountTokenKey = "platform_account_token" + realm;
    m_guestTokenKey = "platform_guest_token" + realm;
    m_defaults.SetString("webcenter_domain", m_options.m_centre);
    m_defaults.SetString("platform_who", "desktop");
    m_defaults.SetString("platform_gameid", "tripod");
}

void PlatformLogin::AutoLogin(LoginCallback callback) {
    m_onLogin = std::move(callback);
    if (Token().empty()) {
        SignIn("guest", {}, m_hooks.m_showError);
    } else {
        Resume(IsGuestLogin() ? m_guestTokenKey : m_accountTokenKey);
    }
}

void PlatformLogin::StartLogin(LoginCallback callback) {
    m_onLogin = std::move(callback);
    // Deferred to the next Poll, so the screen does not open inside the caller. There is one slot:
    // a later deferred action replaces an earlier one that has not run.
    m_nextPoll = m_hooks.m_openLogin;
}

void PlatformLogin::SelectServer(LoginCallback callback) {
    m_onLogin = std::move(callback);
    m_nextPoll = m_hooks.m_openServerChoice;
}

void PlatformLogin::GSPreLogin(PreLoginCallback callback) {
    m_http.Post(
        Link("prelogin"), {{"token", Token()}},
        [this, callback = std::move(callback)](const HttpResponse& response) { callback(ReadPreLogin(response)); });
}

void PlatformLogin::ScriptHttpGetRequest(const std::string& link, const std::string& tag, GetCallback callback) {
    m_http.Get(link, [tag, callback = std::move(callback)](const HttpResponse& response) {
        callback(response.IsOk(), tag, response.IsOk() ? response.m_body : UNREACHABLE);
    });
}

void PlatformLogin::Platform_Login(const std::string& account, const std::string& password) {
    SignIn("login", {{"name", account}, {"password", password}}, m_hooks.m_showError);
}

void PlatformLogin::Platform_Register(const std::string& account, const std::string& password) {
    // Sends the guest token along; if the answer returns that same token for the account,
    // CompleteSignIn empties the guest slot.
    SignIn("register", {{"name", account}, {"password", password}, {"token", m_defaults.GetString(m_guestTokenKey)}},
           m_hooks.m_showError);
}

// Also true when no token is stored at all.
bool PlatformLogin::IsGuestLogin() const {
    return m_defaults.GetString(m_accountTokenKey).empty();
}

void PlatformLogin::GuestRegister() {
    m_nextPoll = [this] { m_hooks.m_showError("在登录界面点“切换账号”注册，游客进度将会保留"); };
}

bool PlatformLogin::Poll() {
    const bool next = m_nextPoll != nullptr;
    // The slot is emptied before the action runs, so the action can defer another one.
    if (next) base::Protected(std::exchange(m_nextPoll, nullptr));
    return m_http.Poll() || next;
}

void PlatformLogin::SignIn(const std::string& action, HttpClient::Form form, Rejection onRejected) {
    // A second sign-in during a pending one is dropped, form and all. The pending answer reads
    // m_onLogin when it arrives, so it reports to the callback set last.
    if (std::exchange(m_isSigningIn, true)) return;
    m_hooks.m_startWaiting();
    m_http.Post(Link(action), std::move(form),
                [this, onRejected = std::move(onRejected)](const HttpResponse& response) {
                    // Cleared before the outcome is handled, because a refused guest token starts
                    // a new sign-in from within onRejected.
                    m_isSigningIn = false;
                    m_hooks.m_stopWaiting();
                    if (response.IsOk()) return CompleteSignIn(response.m_body);
                    if (const auto reason = RejectionOf(response)) return onRejected(*reason);
                    base::LogError("the web centre at {} does not answer", m_options.m_centre);
                    m_onLogin(LOGIN_FAILED, "");
                });
}

// A refused token is erased. For a guest this leads AutoLogin to ask for a new guest, without
// looping, since no token is left to resume. For an account the player sees the reason and the
// login screen, and a stored guest token stays.
void PlatformLogin::Resume(const std::string& tokenKey) {
    SignIn("resume", {{"token", m_defaults.GetString(tokenKey)}}, [this, tokenKey](const std::string& reason) {
        m_defaults.SetString(tokenKey, "");
        if (tokenKey == m_guestTokenKey) return AutoLogin(m_onLogin);
        m_hooks.m_showError(reason);
        m_hooks.m_openLogin();
    });
}

void PlatformLogin::CompleteSignIn(const std::string& answerText) {
    const json answer = Parse(answerText);
    const auto token = Text(answer, "token");
    if (!token) return m_onLogin(LOGIN_FAILED, "");

    // An answer without a kind compares unequal and is treated as an account.
    const bool isGuest = Text(answer, "kind") == "guest";
    m_defaults.SetString(isGuest ? m_guestTokenKey : m_accountTokenKey, *token);
    if (!isGuest && *token == m_defaults.GetString(m_guestTokenKey)) m_defaults.SetString(m_guestTokenKey, "");
    // A ticket from an earlier sign-in must not serve the one that has just succeeded.
    m_lastPreLogin.reset();

    // The player's last server choice wins over the one in the answer. With neither, the choice
    // screen opens and the login callback is not called here.
    const std::string lastChoice = m_defaults.GetString("game_server_info");
    if (Parse(lastChoice).is_array()) return m_onLogin(0, lastChoice);
    if (answer.contains("server")) return m_onLogin(0, answer["server"].dump());
    m_hooks.m_openServerChoice();
}

// A rejection is returned at once, without falling back on the last ticket. A new ticket is stored
// only for status 200 with both account and ticket as strings; a missing name becomes empty, while
// address and port may be absent.
PreLoginResult PlatformLogin::ReadPreLogin(const HttpResponse& response) {
    if (const auto reason = RejectionOf(response)) return FailedPreLogin(*reason);
    const json answer = Parse(response.m_body);
    const auto account = Text(answer, "account");
    const auto ticket = Text(answer, "ticket");
    if (response.IsOk() && account && ticket) {
        m_lastPreLogin = {true,    Text(answer, "name").value_or(""), *account,
                          *ticket, Text(answer, "address"),           Text(answer, "port")};
    }
    // While the centre is away the last ticket serves, so that reconnecting goes on trying the game server.
    return m_lastPreLogin.value_or(FailedPreLogin(UNREACHABLE));
}

std::string PlatformLogin::Link(const std::string& action) const {
    return "http://" + m_options.m_centre + "/account/" + action;
}

std::string PlatformLogin::Token() const {
    return m_defaults.GetString(IsGuestLogin() ? m_guestTokenKey : m_accountTokenKey);
}

}  // namespace platform
