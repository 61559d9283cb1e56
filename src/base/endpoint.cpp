/*
 * Turns HOST:PORT text into an endpoint and back, and answers bad input with an empty optional
 * instead of an error.
 */
#include "base/endpoint.h"

#include <charconv>

namespace base {

std::optional<uint16_t> ParsePort(std::string_view text) {
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // Rejects "", "80x", "0" and "65536"; the last is out of range for uint16_t.
    if (error != std::errc() || stop != end || port == 0) return std::nullopt;
    return port;
}

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    // The last colon splits the text, so "::1:80" gives host "::1" and port 80. An empty host is
    // refused.
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    const auto port = ParsePort(text.substr(colon + 1));
    if (!port) return std::nullopt;
    return Endpoint{std::string(text.substr(0, colon)), *port};
}

std::string Endpoint::ToString() const {
    return m_host + ":" + std::to_string(m_port);
}

}  // namespace base
