/*
 * Builds and takes apart the relay's frames and the peer link's datagrams on top of `MsgPacker`,
 * logging the identifier of each message it packs.
 */
#include "app/net/pvpNet/PvpMsgPacker.h"

#include "engine/base/Log.h"

namespace ms {

std::string PvpMsgPacker::pack(const Message& message) {
    logLine("send {:02X}", numberOf(message.id()));
    return MsgPacker::pack(message);
}

std::string PvpMsgPacker::transpondPack(const Message& outer, const Message& inner) {
    logLine("send {:02X}", numberOf(outer.id()));
    const std::string frame = MsgPacker::pack(Message(outer.id(), outer.body() + pack(inner)));
    logLine("{}", hex(frame));
    return frame;
}

std::optional<Forwarded> PvpMsgPacker::splitInner(Message outer, std::string_view innerFrame) {
    FieldReader lengthReader(innerFrame, ByteOrder::big);
    std::uint16_t length = 0;
    lengthReader.read(length);
    // The length does not count its own two bytes: a length of 6 must be followed by exactly six
    // bytes, and five or seven give nothing.
    if (lengthReader.outcome() != FieldReader::Outcome::complete || lengthReader.rest().size() != length)
        return std::nullopt;
    std::optional<Message> inner = unpack(lengthReader.rest());
    if (!inner) return std::nullopt;
    return Forwarded{std::move(outer), std::move(*inner)};
}

std::string UDTMsgPacker::pack(const Message& message) {
    logLine("send {:02X}", numberOf(message.id()));
    // Only the identifier is written here; the body's bytes go out in the order they already have.
    FieldWriter head(ByteOrder::little);
    head.write(message.id());
    return head.take() + message.body();
}

}  // namespace ms
