// A network address as people write it: HOST:PORT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

struct Endpoint {
    std::string m_host;
    uint16_t m_port = 0;

    static std::optional<Endpoint> Parse(std::string_view text);
    std::string ToString() const;
    bool operator==(const Endpoint&) const = default;
};

// Nothing unless the whole text is a number from 1 to 65535.
std::optional<uint16_t> ParsePort(std::string_view text);

}  // namespace base
