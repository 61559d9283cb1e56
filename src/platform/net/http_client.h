// Plain HTTP requests, made one after another on a thread of their own and answered on the game thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

struct HttpResponse {
    int m_status = 0;  // 0: the host could not be reached
    std::string m_body;

    bool IsOk() const { return m_status == 200; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Form = std::multimap<std::string, std::string>;

    ~HttpClient();

    void Get(std::string link, Callback callback);
    void Post(std::string link, Form form, Callback callback);

    // Delivers, in the order asked, the answers that were already in at the previous Poll or Wait.
    // Says whether it delivered any.
    bool Poll();
    // Blocks until every request has its answer.
    void Wait();

private:
    struct Request {
        std::string m_link;
        std::optional<Form> m_form;
    };

    void Enqueue(Request request, Callback callback);
    void Work();
    HttpResponse Perform(const Request& request);

    std::deque<Callback> m_callbacks;
    size_t m_deliverable = 0;

    std::mutex m_mutex;  // guards the four members below
    std::deque<Request> m_requests;
    std::deque<HttpResponse> m_responses;
    std::function<void()> m_abortRequest;
    bool m_isClosing = false;

    std::condition_variable m_changed;
    std::thread m_worker;
};

}  // namespace platform
