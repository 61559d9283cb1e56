// Payloads on a byte stream: a uint32 length, then the payload.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/net_data.h"

namespace base {

inline constexpr size_t MAX_PAYLOAD = size_t{1} << 20;

std::string Frame(const NetData& payload);

// Puts payloads together again, however the stream was cut into reads.
class FrameReader {
public:
    void Feed(std::string_view bytes);

    // The next whole payload, if it has arrived.
    std::optional<NetData> Next();

    // `Next` met a length above MAX_PAYLOAD. Nothing after it can be trusted, so the connection must close.
    bool Oversized() const { return m_oversized; }
    bool InMidFrame() const { return m_start < m_buffer.size(); }

private:
    std::string m_buffer;
    size_t m_start = 0;
    bool m_oversized = false;
};

}  // namespace base
