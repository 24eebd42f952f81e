#pragma once

#include "app/net/FieldCodec.h"

namespace ms {

/// Any one message, as its identifier and its encoded body. Every message struct converts to it, and a handler
/// gets the struct back with `if (const auto info = message.as<msg::PlayerInfo>())`.
class Message {
public:
    explicit Message(MsgID id, std::string body = {}, ByteOrder order = ByteOrder::big)
        : id_(id), body_(std::move(body)), order_(order) {}

    /// Throws `Error` when a text or a list is too long for the format.
    template <MessageRecord M>
    Message(const M& record, ByteOrder order = ByteOrder::big) : id_(M::kId), order_(order) {
        FieldWriter writer(order);
        writer.write(record);
        body_ = writer.take();
    }

    MsgID id() const { return id_; }
    const std::string& body() const { return body_; }

    template <MessageRecord M>
    bool is() const {
        return id_ == M::kId;
    }

    /// The record; nothing when this is another message, a bare identifier, or cut short inside a field.
    /// Fields after an early end keep their defaults.
    template <MessageRecord M>
    std::optional<M> as() const {
        return decode<M>(false);
    }

    /// As `as`, but nothing unless every field is there.
    template <MessageRecord M>
    std::optional<M> asWhole() const {
        return decode<M>(true);
    }

private:
    template <class M>
    std::optional<M> decode(bool whole) const {
        if (!is<M>()) return std::nullopt;
        M record{};
        FieldReader reader(body_, order_);
        reader.read(record);
        if (!yieldsRecord(reader, whole)) return std::nullopt;
        return record;
    }

    bool yieldsRecord(const FieldReader& finished, bool whole) const;

    MsgID id_;
    std::string body_;
    ByteOrder order_;
};

}  // namespace ms
