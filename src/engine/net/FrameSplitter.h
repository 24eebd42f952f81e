#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// Cuts a byte stream into frames, each of which starts with its length as a big-endian 16-bit number.
class FrameSplitter {
public:
    void append(std::string_view bytes);

    /// The next whole frame, without its length.
    std::optional<std::string> next();

    std::size_t buffered() const { return bytes_.size() - start_; }

private:
    std::string bytes_;
    std::size_t start_ = 0;
};

}  // namespace ms
