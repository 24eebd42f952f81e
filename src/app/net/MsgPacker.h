#pragma once

#include "app/net/Message.h"

namespace ms {

/// The frame of the TCP links: a big-endian 16-bit length, the identifier, the body.
class MsgPacker {
public:
    /// The most bytes that can follow the length.
    static constexpr std::size_t kMaxLength = 0xFFFF;

    /// The whole frame. Throws `Error` when the message does not fit in one.
    static std::string pack(const Message& message);

    /// Takes a frame without its length. Nothing, and a log line, when it is too short for an identifier.
    static std::optional<Message> unpack(std::string_view frame, ByteOrder order = ByteOrder::big);
};

/// Two upper-case digits a byte, for dumps of frames.
std::string hex(std::string_view bytes);

}  // namespace ms
