/*
 * Carries frames over non-blocking TCP sockets, driven by the owner's calls. While a stream is
 * connecting, poll runs the asio handlers that resolve, connect and finally open it. From then on,
 * plain non-blocking reads and writes move bytes between the socket and two buffers: input, which
 * nextFrame cuts into frames, and output, which send fills. Failures go through Socket::fail,
 * which sets the state that the owner looks at. An accepted stream skips the connecting stage and
 * starts in open.
 */
#include "engine/net/Tcp.h"

#include <poll.h>
#include <array>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <cerrno>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/FrameSplitter.h"

namespace ms {
namespace {

using asio::ip::tcp;

/// Reading pauses at this much untaken input, so that a flood can neither stall a frame nor fill the memory.
constexpr std::size_t kMaxInput = 256 << 10;
/// A peer that leaves this much unread has stopped reading.
constexpr std::size_t kMaxOutput = 8 << 20;

// What a player is told, whatever the system's own words, which come in its locale and may lack glyphs.
constexpr std::string_view kRefused = "连接失败";
constexpr std::string_view kLost = "连接中断";

}  // namespace

struct TcpStream::Socket {
    // The context is shared because accepted streams use their listener's and may outlive it.
    explicit Socket(std::shared_ptr<asio::io_context> context) : io(std::move(context)), socket(*io), resolver(*io) {}

    void resolve(const std::string& host, std::uint16_t port) {
        // An address needs no look-up, and so no thread: loopback connections stay repeatable.
        asio::error_code notAnAddress;
        const auto address = asio::ip::make_address(host, notAnAddress);
        if (!notAnAddress) return connect({{address, port}});
        // The handlers capture this and run only inside io->poll, so they change the state during
        // the owner's own poll.
        resolver.async_resolve(host, std::to_string(port), [this](asio::error_code failure, const auto& found) {
            if (failure) return fail(State::refused, failure.message());
            connect({found.begin(), found.end()});
        });
    }

    void connect(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(socket, endpoints, [this](asio::error_code failure, const tcp::endpoint&) {
            if (failure) return fail(State::refused, failure.message());
            open();
        });
    }

    void open() {
        state = State::open;
        asio::error_code failure;
        // From here on, reads and writes report would_block instead of waiting.
        socket.non_blocking(true, failure);
        if (!failure) socket.set_option(tcp::no_delay(true), failure);
        if (failure) fail(State::lost, failure.message());
    }

    void fail(State outcome, std::string reason) {
        // The first reason is kept: when a failed write is followed by a failed read, the log
        // shows the write's.
        if (detail.empty()) detail = std::move(reason);
        state = outcome;
    }

    void read() {
        std::array<char, 16 << 10> chunk;
        asio::error_code failure;
        // The limit is tested before each read, so the buffer can pass it by less than one chunk:
        // 262143 bytes held plus 16384 read make 278527.
        while (!failure && input.buffered() < kMaxInput) {
            const std::size_t count = socket.read_some(asio::buffer(chunk), failure);
            input.append({chunk.data(), count});
        }
        // No failure means that the limit stopped the loop; would_block means that the socket is
        // drained. Neither ends the connection.
        if (!failure || failure == asio::error::would_block) return;
        fail(State::lost, failure == asio::error::eof ? "connection closed" : failure.message());
    }

    void write() {
        asio::error_code failure;
        while (!failure && !output.empty()) {
            // The socket may take only part of the output. On failure the count is 0, so nothing
            // is dropped.
            output.erase(0, socket.write_some(asio::buffer(output), failure));
        }
        // A full socket is normal until more than 8 MiB wait in the output; then the peer counts
        // as lost.
        if (!failure || (failure == asio::error::would_block && output.size() <= kMaxOutput)) return;
        fail(State::lost, failure.message());
        read();  // The peer may have said why it hung up.
    }

    std::shared_ptr<asio::io_context> io;
    tcp::socket socket;
    tcp::resolver resolver;
    State state = State::connecting;
    std::string detail;
    FrameSplitter input;
    std::string output;
};

TcpStream::TcpStream(const std::string& host, std::uint16_t port)
    : socket_(std::make_unique<Socket>(std::make_shared<asio::io_context>())) {
    socket_->resolve(host, port);
}

TcpStream::TcpStream(std::unique_ptr<Socket> socket) : socket_(std::move(socket)) {}

TcpStream::~TcpStream() = default;

void TcpStream::poll() {
    // The state is asked again before each step, since each can change it. A connection that opens
    // in the first step is written and read in the same call.
    if (state() == State::connecting) socket_->io->poll();
    if (state() == State::open) socket_->write();
    if (state() == State::open) socket_->read();
}

TcpStream::State TcpStream::state() const {
    return socket_->state;
}

std::string_view TcpStream::error() const {
    switch (state()) {
        case State::refused: return kRefused;
        case State::lost: return kLost;
        case State::connecting:
        case State::open: break;
    }
    return {};
}

const std::string& TcpStream::detail() const {
    return socket_->detail;
}

std::string TcpStream::localAddress() const {
    // On failure the endpoint is a default one, which reads as 0.0.0.0.
    asio::error_code ignored;
    return socket_->socket.local_endpoint(ignored).address().to_string();
}

void TcpStream::send(std::string_view bytes) {
    // Bytes sent while still connecting are dropped, not queued.
    if (state() != State::open) return;
    socket_->output += bytes;
    socket_->write();
}

std::size_t TcpStream::unsent() const {
    return socket_->output.size();
}

std::optional<std::string> TcpStream::nextFrame() {
    // The state is not checked, so frames that arrived before a loss can still be taken.
    return socket_->input.next();
}

struct TcpListener::Acceptor {
    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>();
    tcp::acceptor acceptor{*io};
    bool starved = false;
};

TcpListener::TcpListener(const std::string& address, std::uint16_t port) : acceptor_(std::make_unique<Acceptor>()) {
    try {
        acceptor_->acceptor = tcp::acceptor(*acceptor_->io, {asio::ip::make_address(address), port});
        acceptor_->acceptor.non_blocking(true);
    } catch (const asio::system_error& failure) {
        throw Error("cannot listen on {}:{}: {}", address, port, failure.code().message());
    }
}

TcpListener::~TcpListener() = default;

bool TcpListener::starved() const {
    return acceptor_->starved;
}

std::uint16_t TcpListener::port() const {
    return acceptor_->acceptor.local_endpoint().port();
}

std::unique_ptr<TcpStream> TcpListener::accept() {
    asio::error_code failure;
    tcp::socket accepted = acceptor_->acceptor.accept(failure);
    // Out of descriptors, accept fails whether or not anyone waits, so look for one who does.
    const bool outOfDescriptors = failure == asio::error::no_descriptors || failure.value() == ENFILE;
    pollfd waiting{.fd = acceptor_->acceptor.native_handle(), .events = POLLIN};
    acceptor_->starved = outOfDescriptors && ::poll(&waiting, 1, 0) > 0;
    // With nobody waiting, the non-blocking accept fails with would_block and also ends here.
    if (failure) return nullptr;
    auto socket = std::make_unique<TcpStream::Socket>(acceptor_->io);
    socket->socket = std::move(accepted);
    // If this fails, the caller still gets a stream, already in State::lost.
    socket->open();
    // The constructor is private and make_unique is no friend, hence the plain new.
    return std::unique_ptr<TcpStream>(new TcpStream(std::move(socket)));
}

}  // namespace ms
