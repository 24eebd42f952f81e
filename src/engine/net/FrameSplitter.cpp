/*
 * Keeps received bytes with an offset to the first untaken one: next moves the offset, and append
 * drops the taken part first.
 */
#include "engine/net/FrameSplitter.h"

#include <cstdint>

namespace ms {

void FrameSplitter::append(std::string_view bytes) {
    bytes_.erase(0, start_);
    start_ = 0;
    bytes_ += bytes;
}

std::optional<std::string> FrameSplitter::next() {
    constexpr std::size_t kLengthWidth = 2;
    if (buffered() < kLengthWidth) return std::nullopt;
    // Bytes 01 02 give 1 * 256 + 2 = 258.
    const std::size_t length =
        static_cast<std::uint8_t>(bytes_[start_]) << 8 | static_cast<std::uint8_t>(bytes_[start_ + 1]);
    if (buffered() < kLengthWidth + length) return std::nullopt;
    std::string frame = bytes_.substr(start_ + kLengthWidth, length);
    start_ += kLengthWidth + length;
    return frame;
}

}  // namespace ms
