/*
 * Queues requests for a single worker thread and hands the answers back on the thread that calls
 * Poll. Enqueue stores the callback on the caller's side and passes the request to Work, which
 * performs one at a time and appends its response. Callbacks and responses are paired purely by
 * order, so each request must yield exactly one response, even on failure. Enqueue, Poll and Wait
 * use the callbacks without the mutex and therefore belong on one thread.
 */
#include "platform/net/http_client.h"

#include <httplib.h>

#include <csignal>

#include "base/endpoint.h"
#include "base/script_error.h"

namespace platform {

namespace {

constexpr std::string_view SCHEME = "http://";
constexpr int TIMEOUT_SECONDS = 5;

struct Target {
    base::Endpoint m_host;
    std::string m_path;
};

std::optional<Target> ParseLink(const std::string& link) {
    if (!link.starts_with(SCHEME)) return std::nullopt;
    const size_t slash = std::min(link.find('/', SCHEME.size()), link.size());
    const std::string authority = link.substr(SCHEME.size(), slash - SCHEME.size());
    return Target{base::Endpoint::Parse(authority).value_or(base::Endpoint{authority, 80}),
                  slash < link.size() ? link.substr(slash) : "/"};
}

}  // namespace

HttpClient::~HttpClient() {
    if (!m_worker.joinable()) return;
    {
        const std::lock_guard lock(m_mutex);
        m_isClosing = true;
        // Breaks off a request in progress, so that the join need not wait for its timeouts.
        if (m_abortRequest) m_abortRequest();
    }
    m_changed.notify_all();
    m_worker.join();
}

void HttpClient::Get(std::string link, Callback callback) {
    Enqueue({std::move(link), std::nullopt}, std::move(callback));
}

void HttpClient::Post(std::string link, Form form, Callback callback) {
    Enqueue({std::move(link), std::move(form)}, std::move(callback));
}

bool HttpClient::Poll() {
    const bool any = m_deliverable > 0;
    while (m_deliverable > 0) {
        std::unique_lock lock(m_mutex);
        const HttpResponse response = std::move(m_responses.front());
        m_responses.pop_front();
        // The callback may ask for another request, and Enqueue would deadlock if the mutex were
        // still held.
        lock.unlock();

        const Callback callback = std::move(m_callbacks.front());
        m_callbacks.pop_front();
        --m_deliverable;
        base::Protected([&] { callback(response); });
    }
    // Counted after the callbacks have run, so answers that came in meanwhile wait for the next
    // Poll.
    const std::lock_guard lock(m_mutex);
    m_deliverable = m_responses.size();
    return any;
}

void HttpClient::Wait() {
    std::unique_lock lock(m_mutex);
    // Undelivered answers still have their callbacks queued, so equal sizes mean that no request
    // is outstanding.
    m_changed.wait(lock, [this] { return m_responses.size() == m_callbacks.size(); });
    m_deliverable = m_responses.size();
}

void HttpClient::Enqueue(Request request, Callback callback) {
    if (!m_worker.joinable()) {
        std::signal(SIGPIPE, SIG_IGN);  // a host that hangs up must fail the request, not end the process
        m_worker = std::thread([this] { Work(); });
    }
    m_callbacks.push_back(std::move(callback));
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_changed.notify_all();
}

void HttpClient::Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_isClosing || !m_requests.empty(); });
        if (m_isClosing) return;
        const Request request = std::move(m_requests.front());
        m_requests.pop_front();

        // Unlocked while the request blocks, so that callers can go on queueing and polling.
        lock.unlock();
        HttpResponse response = Perform(request);
        lock.lock();

        m_abortRequest = nullptr;
        m_responses.push_back(std::move(response));
        m_changed.notify_all();
    }
}

// Runs on the worker without the lock. A link that does not parse and a failed transfer both give
// status 0. The abort function shares ownership of the client, so it stays valid for the
// destructor's thread.
HttpResponse HttpClient::Perform(const Request& request) {
    const auto target = ParseLink(request.m_link);
    if (!target) return {};
    const auto client = std::make_shared<httplib::Client>(target->m_host.m_host, target->m_host.m_port);
    client->set_connection_timeout(TIMEOUT_SECONDS);
    client->set_read_timeout(TIMEOUT_SECONDS);
    client->set_tcp_nodelay(true);
    {
        const std::lock_guard lock(m_mutex);
        m_abortRequest = [client] { client->stop(); };
    }
    const auto result = request.m_form ? client->Post(target->m_path, *request.m_form) : client->Get(target->m_path);
    return result ? HttpResponse{result->status, result->body} : HttpResponse{};
}

}  // namespace platform
