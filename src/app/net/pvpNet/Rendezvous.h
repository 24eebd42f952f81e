#pragma once

#include <optional>
#include <string>

#include "app/net/FieldCodec.h"
#include "app/net/messages/Records.h"

// What the peer clients and the rendezvous server say to each other. Each datagram is a kind byte and a record,
// little-endian, on the control channel.

namespace ms::rendezvous {

/// The channel of these records; the other one carries the match's own datagrams.
inline constexpr int kControlChannel = 0;
inline constexpr int kDataChannel = 1;

enum class Kind : std::uint8_t {
    login = 1,   ///< client: here I am
    loggedIn,    ///< server
    call,        ///< client: put me through to this player
    peerAt,      ///< server, to the caller: where the callee is
    incoming,    ///< server, to the callee: who calls and from where
    callFailed,  ///< server, to the caller: nobody of that id is logged in
    hello,       ///< caller to callee, over their own connection
    helloBack,   ///< callee to caller
};

struct Login {
    static constexpr Kind kKind = Kind::login;
    HashId id;
    MS_FIELDS(id)
};

struct LoggedIn {
    static constexpr Kind kKind = Kind::loggedIn;
    MS_FIELDS()
};

struct Call {
    static constexpr Kind kKind = Kind::call;
    HashId callee;
    MS_FIELDS(callee)
};

/// Where a player's datagrams come from, as the server sees it.
struct Whereabouts {
    HashId id;
    std::string address;
    std::uint16_t port = 0;
    MS_FIELDS(id, address, port)
};

struct PeerAt {
    static constexpr Kind kKind = Kind::peerAt;
    Whereabouts callee;
    MS_FIELDS(callee)
};

struct Incoming {
    static constexpr Kind kKind = Kind::incoming;
    Whereabouts caller;
    MS_FIELDS(caller)
};

struct CallFailed {
    static constexpr Kind kKind = Kind::callFailed;
    HashId callee;
    MS_FIELDS(callee)
};

struct Hello {
    static constexpr Kind kKind = Kind::hello;
    HashId id;
    MS_FIELDS(id)
};

struct HelloBack {
    static constexpr Kind kKind = Kind::helloBack;
    HashId id;
    MS_FIELDS(id)
};

template <class R>
std::string encode(const R& record) {
    FieldWriter writer(ByteOrder::little);
    writer.write(R::kKind);
    writer.write(record);
    return writer.take();
}

inline std::optional<Kind> kindOf(std::string_view datagram) {
    if (datagram.empty()) return std::nullopt;
    return static_cast<Kind>(datagram.front());
}

/// Nothing unless the datagram is of that kind and whole.
template <class R>
std::optional<R> decode(std::string_view datagram) {
    if (kindOf(datagram) != R::kKind) return std::nullopt;
    FieldReader reader(datagram.substr(1), ByteOrder::little);
    R record{};
    reader.read(record);
    if (reader.outcome() != FieldReader::Outcome::complete || !reader.rest().empty()) return std::nullopt;
    return record;
}

}  // namespace ms::rendezvous
