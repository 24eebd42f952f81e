#pragma once

#include "app/net/MsgPacker.h"

namespace ms {

/// A message for the opponent inside a frame for the relay.
struct Forwarded {
    Message outer;  ///< the relay's own part, without the inner frame
    Message inner;
};

/// The relay's frames: those of the logic link, and the forwarding frame whose body is followed by a whole frame
/// for the opponent.
class PvpMsgPacker {
public:
    static std::string pack(const Message& message);
    /// Throws `Error` when the two do not fit in one frame.
    static std::string transpondPack(const Message& outer, const Message& inner);
    /// Takes a frame without its length.
    static std::optional<Message> unpack(std::string_view frame) { return MsgPacker::unpack(frame); }

    /// Splits a received forwarding frame whose own body is the record `Outer`. Nothing unless the inner frame is
    /// whole and nothing follows it.
    template <MessageRecord Outer>
    static std::optional<Forwarded> split(const Message& frame) {
        if (!frame.is<Outer>()) return std::nullopt;
        FieldReader reader(frame.body(), ByteOrder::big);
        Outer outer{};
        reader.read(outer);
        if (reader.outcome() != FieldReader::Outcome::complete) return std::nullopt;
        const std::string_view rest = reader.rest();
        return splitInner(Message(outer), rest);
    }

private:
    static std::optional<Forwarded> splitInner(Message outer, std::string_view innerFrame);
};

/// The peer link's datagrams: a little-endian identifier and body, with no length.
class UDTMsgPacker {
public:
    /// The message must have been made little-endian.
    static std::string pack(const Message& message);
    static std::optional<Message> unpack(std::string_view datagram) {
        return MsgPacker::unpack(datagram, ByteOrder::little);
    }
};

}  // namespace ms
