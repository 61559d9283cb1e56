// Plain loopback sockets, for tests that play a peer byte by byte.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace test {

// Owns one descriptor, with -1 for none. Moving hands it over and leaves -1 behind, so it is
// closed once.
class RawSocket {
public:
    // Port 0 lets the system pick a free one, which Port then reads back.
    static RawSocket Listen() { return Open(0, bind).StartListening(); }
    static RawSocket Dial(uint16_t port) { return Open(port, connect); }

    RawSocket(RawSocket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~RawSocket() { Close(); }

    uint16_t Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    RawSocket Accept() const { return RawSocket(accept(m_fd, nullptr, nullptr)); }
    // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that would
    // end the test process.
    void Write(const std::string& bytes) const { send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Fewer bytes than asked for mean that the peer has closed.
    std::string Read(size_t count) const {
        std::string bytes(count, '\0');
        const ssize_t got = recv(m_fd, bytes.data(), count, MSG_WAITALL);
        // EAGAIN means that the 20 seconds set in the constructor passed without a byte; other
        // errors read as an empty string.
        if (got < 0 && errno == EAGAIN) throw std::runtime_error("the peer is silent");
        return bytes.substr(0, got < 0 ? 0 : static_cast<size_t>(got));
    }

    void Close() {
        if (m_fd >= 0) close(std::exchange(m_fd, -1));
    }

private:
    explicit RawSocket(int fd) : m_fd(fd) {
        const timeval patience{20, 0};
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // Small writes go out at once instead of being gathered.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    static RawSocket Open(uint16_t port, int (*attach)(int, const sockaddr*, socklen_t)) {
        RawSocket opened(socket(AF_INET, SOCK_STREAM, 0));
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        // bind and connect share this signature, so one function serves both ends. On failure the
        // throw destroys opened, which closes the socket.
        if (attach(opened.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot open a test socket");
        }
        return opened;
    }

    RawSocket StartListening() && {
        listen(m_fd, 8);
        return std::move(*this);
    }

    int m_fd;
};

}  // namespace test
