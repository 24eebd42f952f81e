#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// One UDP endpoint that carries whole datagrams, in order and resent until acknowledged, to any number of peers.
/// Nothing blocks and nothing calls back: the owner polls it for events. Destroying it drops every peer unannounced.
class DatagramHost {
public:
    /// Our own number for a peer, never reused by one host.
    using PeerId = std::uint32_t;

    struct Event {
        enum class Kind {
            connected,     ///< a connection that either side started is up
            disconnected,  ///< lost, closed, or never made
            received,
        };
        Kind kind = Kind::received;
        PeerId peer = 0;
        int channel = 0;
        std::string data;
    };

    static constexpr int kChannels = 2;
    /// How long a peer may leave datagrams unacknowledged before it counts as lost.
    static constexpr std::uint32_t kTimeoutMs = 4000;

    /// Port 0 picks a free one. Throws `Error`, with one clear line, when it cannot bind there.
    DatagramHost(const std::string& address, std::uint16_t port, std::size_t maxPeers);
    ~DatagramHost();
    DatagramHost(const DatagramHost&) = delete;
    DatagramHost& operator=(const DatagramHost&) = delete;

    std::uint16_t port() const;

    /// Starts to connect; `connected` or `disconnected` follows. Throws `Error` for an address that is no address.
    PeerId connect(const std::string& host, std::uint16_t port);
    /// Dropped for a peer that is gone.
    void send(PeerId peer, int channel, std::string_view bytes);
    /// The peer is told; a `disconnected` event follows.
    void disconnect(PeerId peer);

    /// Where a peer's datagrams come from, as a dotted address and a port; nothing for a peer that is gone.
    std::optional<std::pair<std::string, std::uint16_t>> addressOf(PeerId peer) const;

    /// Sends what is queued and gives the next event, if one has come.
    std::optional<Event> poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ms
