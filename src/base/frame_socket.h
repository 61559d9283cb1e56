// One end of a TCP connection that carries frames, for client and server alike. It brings Asio: include it sparingly.
#pragma once

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <functional>
#include <memory>

#include "base/framing.h"
#include "base/log.h"
#include "base/traffic.h"

namespace base {

class FrameSocket : public std::enable_shared_from_this<FrameSocket> {
public:
    explicit FrameSocket(asio::ip::tcp::socket socket) : m_socket(std::move(socket)) {}

    // `onLost` hears a peer that left or broke the framing, but not our own Close.
    void Start(std::function<void(NetData)> onPayload, std::function<void()> onLost) {
        m_onPayload = std::move(onPayload);
        m_onLost = std::move(onLost);
        asio::error_code ignored;
        m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        Read();
    }

    void Send(const NetData& payload) {
        if (!m_socket.is_open()) return;
        const std::string frame = Frame(payload);
        m_queued += frame;
        m_traffic.m_bytesSent += frame.size();
        if (m_writing.empty()) Write();
    }

    void Close() {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    const Traffic& Moved() const { return m_traffic; }

private:
    static constexpr size_t MAX_BACKLOG = 16 * MAX_PAYLOAD;

    void Read() {
        m_socket.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t n) {
            error ? self->Lose() : self->Consume(n);
        });
    }

    void Consume(size_t size) {
        m_traffic.m_bytesReceived += size;
        m_reader.Feed({m_chunk.data(), size});
        while (m_socket.is_open() && m_queued.size() <= MAX_BACKLOG) {
            auto payload = m_reader.Next();
            if (!payload) break;
            m_onPayload(std::move(*payload));
        }
        if (!m_reader.Oversized() && m_queued.size() <= MAX_BACKLOG) return Read();
        LogError("closing a connection: {}", m_reader.Oversized() ? "oversized frame" : "the peer does not read");
        Lose();
    }

    void Write() {
        m_writing.swap(m_queued);
        asio::async_write(m_socket, asio::buffer(m_writing),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              // A failed write is left for the read to report, so that what the peer sent before
                              // leaving still arrives.
                              self->m_writing.clear();
                              if (!error && !self->m_queued.empty()) self->Write();
                          });
    }

    void Lose() {
        if (!m_socket.is_open()) return;
        Close();
        m_onLost();
    }

    asio::ip::tcp::socket m_socket;
    std::function<void(NetData)> m_onPayload;
    std::function<void()> m_onLost;
    FrameReader m_reader;
    std::array<char, 16384> m_chunk{};
    std::string m_writing;
    std::string m_queued;
    Traffic m_traffic{1};
};

}  // namespace base
