#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// One TCP connection that carries length-prefixed frames. Nothing blocks and nothing calls back: the owner polls
/// it, takes the frames and looks at its state. Destroying it closes the socket.
class TcpStream {
public:
    enum class State {
        connecting,
        refused,  ///< the connection was never made
        open,
        lost,  ///< frames that arrived before the loss can still be taken
    };

    /// Starts to connect; the owner decides how long that may take.
    TcpStream(const std::string& host, std::uint16_t port);
    ~TcpStream();

    /// Moves the connection on, writes what is queued and reads what has arrived.
    void poll();

    State state() const;
    /// Why it was refused or lost, in the words that a player is shown; empty while it is neither.
    std::string_view error() const;
    /// The system's own account of it, for a log.
    const std::string& detail() const;
    /// The address of this end, as the peer reaches it.
    std::string localAddress() const;

    /// Writes, or queues what the socket cannot take yet. A failure shows as `State::lost`.
    void send(std::string_view bytes);
    /// What was sent but not yet taken by the socket.
    std::size_t unsent() const;
    /// The next received frame, without its length.
    std::optional<std::string> nextFrame();

private:
    friend class TcpListener;
    struct Socket;

    explicit TcpStream(std::unique_ptr<Socket> socket);

    std::unique_ptr<Socket> socket_;
};

/// Accepts TCP connections without blocking.
class TcpListener {
public:
    /// Port 0 picks a free one. Throws `Error`, with one clear line, when it cannot listen there.
    TcpListener(const std::string& address, std::uint16_t port);
    ~TcpListener();

    std::uint16_t port() const;

    /// The next waiting connection, or null.
    std::unique_ptr<TcpStream> accept();
    /// Whether the last `accept` left a connection waiting for want of a descriptor; the owner may free one.
    bool starved() const;

private:
    struct Acceptor;

    std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace ms
