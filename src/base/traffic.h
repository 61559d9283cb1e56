// What one side has moved over its open connections. Comparing both sides tells when nothing is left in flight.
#pragma once

#include <cstdint>

namespace base {

struct Traffic {
    int m_connections = 0;
    uint64_t m_bytesSent = 0;  // queued bytes count as sent
    uint64_t m_bytesReceived = 0;

    bool Mirrors(const Traffic& peer) const {
        return m_connections == peer.m_connections && m_bytesSent == peer.m_bytesReceived &&
               m_bytesReceived == peer.m_bytesSent;
    }
};

}  // namespace base
