/*
 * Wraps an ENet host as a polled endpoint that knows its peers by number. Outgoing peers get their
 * number in connect, incoming ones in poll. The number is kept twice: in the map, to serve the
 * owner's calls, and in the peer's data pointer, to label ENet's events. Queued datagrams go out
 * when poll runs, and a disconnect event ends the number in both places.
 */
#include "engine/net/Datagram.h"

#include <enet/enet.h>

#include <map>
#include <mutex>

#include "engine/base/Log.h"

namespace ms {
namespace {

void initialiseOnce() {
    static std::once_flag once;
    // If the start throws, the flag stays unset, so the next host tries again.
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw Error("the datagram library cannot start");
    });
}

ENetAddress addressOf(const std::string& host, std::uint16_t port) {
    ENetAddress address{};
    address.port = port;
    if (host.empty()) {
        address.host = ENET_HOST_ANY;
    } else if (enet_address_set_host_ip(&address, host.c_str()) != 0) {
        throw Error("{} is not an address", host);
    }
    return address;
}

}  // namespace

struct DatagramHost::Impl {
    ENetHost* host = nullptr;
    std::map<PeerId, ENetPeer*> peers;
    PeerId nextId = 1;

    PeerId adopt(ENetPeer* peer) {
        // Numbers start at 1, so a null data pointer can mean a peer that has none yet.
        const PeerId id = nextId++;
        peers[id] = peer;
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        // With minimum and maximum equal, elapsed time alone decides that a peer is lost, however
        // many resends were tried.
        enet_peer_timeout(peer, 0, kTimeoutMs, kTimeoutMs);
        return id;
    }

    static PeerId idOf(const ENetPeer* peer) {
        return static_cast<PeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
    }

    ENetPeer* find(PeerId id) const {
        const auto found = peers.find(id);
        return found == peers.end() ? nullptr : found->second;
    }
};

DatagramHost::DatagramHost(const std::string& address, std::uint16_t port, std::size_t maxPeers)
    : impl_(std::make_unique<Impl>()) {
    initialiseOnce();
    const ENetAddress bound = ms::addressOf(address, port);
    impl_->host = enet_host_create(&bound, maxPeers, kChannels, 0, 0);
    if (!impl_->host) throw Error("cannot receive datagrams on {}:{}", address, port);
}

DatagramHost::~DatagramHost() {
    enet_host_destroy(impl_->host);
}

std::uint16_t DatagramHost::port() const {
    return impl_->host->address.port;
}

DatagramHost::PeerId DatagramHost::connect(const std::string& host, std::uint16_t port) {
    const ENetAddress address = ms::addressOf(host, port);
    ENetPeer* peer = enet_host_connect(impl_->host, &address, kChannels, 0);
    if (!peer) throw Error("no room for another peer");
    return impl_->adopt(peer);
}

void DatagramHost::send(PeerId id, int channel, std::string_view bytes) {
    ENetPeer* peer = impl_->find(id);
    // A peer that is still connecting is skipped too, so the owner must wait for its connected
    // event before sending.
    if (!peer || peer->state != ENET_PEER_STATE_CONNECTED) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet only when the send succeeds; otherwise it must be freed here.
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
}

void DatagramHost::disconnect(PeerId id) {
    // The map entry stays for now; only poll erases one.
    if (ENetPeer* peer = impl_->find(id)) enet_peer_disconnect(peer, 0);
}

std::optional<std::pair<std::string, std::uint16_t>> DatagramHost::addressOf(PeerId id) const {
    const ENetPeer* peer = impl_->find(id);
    if (!peer) return std::nullopt;
    char text[64] = {};
    if (enet_address_get_host_ip(&peer->address, text, sizeof text) != 0) return std::nullopt;
    return std::pair{std::string(text), peer->address.port};
}

std::optional<DatagramHost::Event> DatagramHost::poll() {
    ENetEvent event{};
    // A timeout of 0 returns at once. An error, below 0, looks to the owner like no event.
    if (enet_host_service(impl_->host, &event, 0) <= 0) return std::nullopt;
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            // A peer that called in has no number yet.
            const PeerId id = event.peer->data ? Impl::idOf(event.peer) : impl_->adopt(event.peer);
            return Event{Event::Kind::connected, id};
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            const PeerId id = Impl::idOf(event.peer);
            // ENet reuses its peer slots. A number left here would make the next caller in this
            // slot pass for the old peer.
            event.peer->data = nullptr;
            if (impl_->peers.erase(id) == 0) return std::nullopt;
            return Event{Event::Kind::disconnected, id};
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            Event received{Event::Kind::received, Impl::idOf(event.peer), event.channelID,
                           std::string(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength)};
            // The bytes were copied into the event above, and a received packet is the receiver's
            // to free.
            enet_packet_destroy(event.packet);
            return received;
        }
        case ENET_EVENT_TYPE_NONE: break;
    }
    return std::nullopt;
}

}  // namespace ms
