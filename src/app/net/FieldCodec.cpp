/*
 * Converts field values to and from bytes in a chosen byte order. On the writing side numbers and
 * length prefixes all pass through writeBits; on the reading side take consumes the bytes and the
 * outcome records how the input ran out.
 */
#include "app/net/FieldCodec.h"

#include "engine/base/Log.h"

namespace ms {
namespace {

/// How far the byte at a position of a number is shifted.
std::size_t shiftOf(std::size_t position, std::size_t width, ByteOrder order) {
    // For a width of 4, position 0 is shifted by 24 in big-endian order and by 0 in little-endian
    // order.
    return 8 * (order == ByteOrder::big ? width - 1 - position : position);
}

}  // namespace

void FieldWriter::write(const std::string& text) {
    writeCount(text.size(), 2);
    bytes_ += text;
}

void FieldWriter::write(const ShortText& text) {
    writeCount(text.text.size(), 1);
    bytes_ += text.text;
}

void FieldWriter::write(const TerminatedText& text) {
    // The reader stops at the first zero, so an inner one would split the text and shift the
    // fields after it.
    if (text.text.find('\0') != std::string::npos) throw Error("a zero-terminated text holds a zero byte");
    bytes_ += text.text;
    writeBits(0, 1);
}

void FieldWriter::writeBits(std::uint64_t bits, std::size_t width) {
    if (ended_) throw Error("a field follows an absent optional field");
    for (std::size_t i = 0; i < width; ++i) {
        bytes_ += static_cast<char>(bits >> shiftOf(i, width, order_));
    }
}

void FieldWriter::writeCount(std::size_t count, std::size_t width) {
    // With a width of 2, 65535 passes, while 65536 >> 16 is 1 and throws instead of being sent as
    // 0.
    if (count >> (8 * width) != 0) throw Error("a text or list of length {} is too long to send", count);
    writeBits(count, width);
}

void FieldReader::read(float& value) {
    if (const auto bits = readBits(sizeof value)) value = std::bit_cast<float>(static_cast<std::uint32_t>(*bits));
}

void FieldReader::read(double& value) {
    if (const auto bits = readBits(sizeof value)) value = std::bit_cast<double>(*bits);
}

void FieldReader::read(TerminatedText& text) {
    if (!fieldFollows()) return;
    const std::size_t length = std::min(rest_.find('\0'), rest_.size());
    // Without a terminator the length is all that remains, so asking for one byte more fails and
    // marks the input as cut short.
    if (const auto bytes = take(length + 1)) text.text = bytes->substr(0, length);
}

bool FieldReader::fieldFollows() {
    // An earlier cutShort is kept, because take also empties the rest and later fields come
    // through here.
    if (rest_.empty() && outcome_ == Outcome::complete) outcome_ = Outcome::endedEarly;
    return !rest_.empty();
}

std::optional<std::string_view> FieldReader::take(std::size_t count) {
    if (count > rest_.size()) {
        outcome_ = Outcome::cutShort;
        rest_ = {};
        return std::nullopt;
    }
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

std::optional<std::uint64_t> FieldReader::readBits(std::size_t width) {
    if (!fieldFollows()) return std::nullopt;
    const auto bytes = take(width);
    if (!bytes) return std::nullopt;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // The cast to an unsigned byte stops a char such as 0xFF from spreading its sign over the
        // higher bits.
        bits |= std::uint64_t{static_cast<std::uint8_t>((*bytes)[i])} << shiftOf(i, width, order_);
    }
    return bits;
}

void FieldReader::readText(std::string& text, std::size_t lengthWidth) {
    const auto length = readBits(lengthWidth);
    if (!length) return;
    if (const auto bytes = take(*length)) text = *bytes;
}

}  // namespace ms
