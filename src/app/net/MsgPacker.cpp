/*
 * Joins a message's length, identifier and body into a frame, and splits a frame whose length was
 * already removed.
 */
#include "app/net/MsgPacker.h"

#include "engine/base/Log.h"

namespace ms {

std::string MsgPacker::pack(const Message& message) {
    const std::size_t length = sizeof(MsgID) + message.body().size();
    // Checked before the cast to 16 bits below, which would turn 65536 into 0.
    if (length > kMaxLength)
        throw Error("message {:04X} is too long to send: {} bytes", numberOf(message.id()), length);
    FieldWriter head(ByteOrder::big);
    head(static_cast<std::uint16_t>(length), message.id());
    return head.take() + message.body();
}

std::optional<Message> MsgPacker::unpack(std::string_view frame, ByteOrder order) {
    FieldReader reader(frame, order);
    MsgID id{};
    reader.read(id);
    if (reader.outcome() != FieldReader::Outcome::complete) {
        logLine("解析消息ID错误");
        return std::nullopt;
    }
    // The reader has consumed only the identifier, so its rest is the undecoded body.
    return Message(id, std::string(reader.rest()), order);
}

std::string hex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        digits += fmt::format("{:02X}", static_cast<std::uint8_t>(byte));
    }
    return digits;
}

}  // namespace ms
