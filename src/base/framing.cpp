/*
 * Turns payloads into length-prefixed frames and cuts them out of a received byte stream again,
 * with Feed adding bytes at the end and Next taking whole payloads off the front.
 */
#include "base/framing.h"

namespace base {

std::string Frame(const NetData& payload) {
    NetData frame;
    NetCodec::WriteData(frame, payload.Bytes());
    return frame.Bytes();
}

void FrameReader::Feed(std::string_view bytes) {
    if (m_oversized) return;
    m_buffer.erase(0, m_start);
    m_start = 0;
    m_buffer += bytes;
}

std::optional<NetData> FrameReader::Next() {
    const std::string_view pending = std::string_view(m_buffer).substr(m_start);
    uint32_t length = 0;
    if (pending.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, pending.data(), sizeof length);
    m_oversized = length > MAX_PAYLOAD;
    // The size check above keeps this subtraction from wrapping below zero.
    if (m_oversized || pending.size() - sizeof length < length) return std::nullopt;
    m_start += sizeof length + length;
    return NetData(std::string(pending.substr(sizeof length, length)));
}

}  // namespace base
