#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

/// A zip archive held in memory. Nothing in it is trusted: names are only listed, and each entry is read with a
/// limit on what it may unpack to.
class ZipReader {
public:
    /// Throws when the bytes are no archive.
    explicit ZipReader(std::string bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    /// The entries' names in archive order, folders included.
    const std::vector<std::string>& names() const { return names_; }
    /// The entry's bytes; throws when it cannot be unpacked or would unpack to more than `maxBytes`.
    std::string read(std::size_t index, std::size_t maxBytes) const;

private:
    struct Archive;
    std::string bytes_;
    std::unique_ptr<Archive> archive_;
    std::vector<std::string> names_;
};

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// The bytes of a deflated archive of these entries.
std::string makeZip(const std::vector<ZipEntry>& entries);

}  // namespace ms
