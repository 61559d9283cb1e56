#include "server/centre/web_centre.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/script_error.h"
#include "base/xml.h"
#include "server/centre/accounts.h"

namespace server {

using httplib::Request;
using nlohmann::json;

json LoadServers(const StandInOptions& options) {
    const base::Endpoint game = options.m_gameServer.value_or(base::Endpoint{LOOPBACK, options.m_gamePort});
    const base::XmlNode root = base::LoadXml(options.m_content / "server/servers.xml");
    json servers = json::array();
    for (const base::XmlNode& row : root.Children("server")) {
        servers.push_back({row.RequireInt("id"), row.RequireText("name"), game.m_host, game.m_port, row.Int("state")});
    }
    return servers;
}

namespace {

constexpr int UNDER_MAINTENANCE = 3;
constexpr int HTTP_FORBIDDEN = 403;
constexpr int HTTP_SERVER_ERROR = 500;
constexpr size_t MAX_BODY = 4096;
constexpr size_t WORKERS = 2;

httplib::Server::Handler Answering(std::function<json(const Request&)> answer) {
    return [answer = std::move(answer)](const Request& request, httplib::Response& response) {
        try {
            response.set_content(answer(request).dump(), "application/json");
        } catch (const Rejection& rejection) {
            response.status = HTTP_FORBIDDEN;
            response.set_content(json{{"error", rejection.what()}}.dump(), "application/json");
        } catch (const std::exception& error) {
            base::LogError("web centre: {}", error.what());
            response.status = HTTP_SERVER_ERROR;
        }
    };
}

void RouteSignIn(httplib::Server& http, Accounts& accounts, const json& servers) {
    json greeting = json::object();
    const auto open = std::ranges::find_if(servers, [](const json& record) { return record[4] != UNDER_MAINTENANCE; });
    if (open != servers.end()) greeting["server"] = *open;

    const auto route = [&](const std::string& action, std::function<SignIn(const Request&)> signIn) {
        http.Post("/account/" + action, Answering([greeting, signIn = std::move(signIn)](const Request& request) {
                      const SignIn player = signIn(request);
                      json answer = greeting;
                      answer["token"] = player.m_token;
                      answer["kind"] = player.m_isGuest ? "guest" : "member";
                      return answer;
                  }));
    };
    route("guest", [&](const Request&) { return accounts.CreateGuest(); });
    route("resume", [&](const Request& form) { return accounts.Resume(form.get_param_value("token")); });
    route("login", [&](const Request& form) {
        return accounts.Login(form.get_param_value("name"), form.get_param_value("password"));
    });
    route("register", [&](const Request& form) {
        return accounts.Register(form.get_param_value("name"), form.get_param_value("password"),
                                 form.get_param_value("token"));
    });
}

// Without an address in the answer, the client turns to the server it chose from the list.
json PreLogin(const SignIn& player, const std::optional<base::Endpoint>& gameServer) {
    json answer{{"account", std::to_string(player.m_id)}, {"name", player.m_name}, {"ticket", player.m_ticket}};
    if (gameServer) answer.update({{"address", gameServer->m_host}, {"port", std::to_string(gameServer->m_port)}});
    return answer;
}

}  // namespace

WebCentre::WebCentre(const StandInOptions& options, Accounts& accounts) : m_http(std::make_unique<httplib::Server>()) {
    const json servers = LoadServers(options);
    m_http->Get("/webgamecenter/serverlistservlet", Answering([servers](const Request&) {
                    return json{{"items", servers}};
                }));
    RouteSignIn(*m_http, accounts, servers);
    m_http->Post("/account/prelogin", Answering([&accounts, game = options.m_gameServer](const Request& form) {
                     return PreLogin(accounts.Resume(form.get_param_value("token")), game);
                 }));

    m_http->new_task_queue = [] { return new httplib::ThreadPool(WORKERS); };
    m_http->set_payload_max_length(MAX_BODY);
    m_http->set_keep_alive_max_count(1);
    m_http->set_keep_alive_timeout(1);
    m_http->set_tcp_nodelay(true);
    Bind(options.m_centrePort);
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    // A stop that came before this point would be missed, and the thread would never end.
    while (!m_http->is_running()) std::this_thread::yield();
}

WebCentre::~WebCentre() {
    m_http->stop();
    m_thread.join();
}

void WebCentre::Bind(uint16_t port) {
    // The library's own options would let a second centre share the port.
    m_http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int bound = port == 0 ? m_http->bind_to_any_port(LOOPBACK) : m_http->bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0) base::Raise("the web centre cannot listen on {}:{}", LOOPBACK, port);
    m_port = static_cast<uint16_t>(bound);
}

}  // namespace server
