/*
 * Reads and makes zip archives wholly in memory through libzip. ZipReader opens the bytes it was
 * given, lists the names once, and unpacks an entry by its index on request. makeZip goes the
 * other way: it adds the entries to an archive over a growing buffer, closes it, which does the
 * writing, and reads the buffer back. Failures of the library become Error.
 */
#include "engine/net/ZipArchive.h"

#include <zip.h>

#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string errorText(zip_error_t& error) {
    // The text belongs to the error, so it is copied before the error is released. Call this once
    // per error.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

struct ZipReader::Archive {
    zip_t* handle = nullptr;
    ~Archive() {
        // Closes the archive without writing anything back.
        if (handle) zip_discard(handle);
    }
};

ZipReader::ZipReader(std::string bytes) : bytes_(std::move(bytes)), archive_(std::make_unique<Archive>()) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with us: libzip neither copies nor frees them, so bytes_ must stay
    // unchanged while the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (!source) throw Error("cannot read the archive: {}", errorText(error));
    archive_->handle = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive_->handle) {
        // The archive takes over the source only when it opens.
        zip_source_free(source);
        throw Error("not an archive: {}", errorText(error));
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive_->handle, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_->handle, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
        // A missing name still gets an entry, so that positions in names_ match the archive's
        // indexes.
        names_.emplace_back(name ? name : "");
    }
}

ZipReader::~ZipReader() = default;

std::string ZipReader::read(std::size_t index, std::size_t maxBytes) const {
    zip_file_t* file = zip_fopen_index(archive_->handle, index, 0);
    if (!file) throw Error("cannot unpack {}: {}", names_.at(index), zip_strerror(archive_->handle));
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> closer(file, zip_fclose);
    std::string bytes;
    std::string chunk(kChunkBytes, '\0');
    // The sizes that an archive declares are not believed: what counts is what comes out.
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
        if (got < 0) throw Error("cannot unpack {}: {}", names_.at(index), zip_file_strerror(file));
        if (got == 0) return bytes;
        // Tested before appending, so the result never grows past maxBytes. With a limit of
        // 100000, 65536 bytes and then 34464 pass; one more byte throws.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw Error("{} unpacks to more than the {} bytes declared", names_.at(index), maxBytes);
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

std::string makeZip(const std::vector<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw Error("cannot make an archive: {}", errorText(error));
    // Closing the archive releases its hold on the buffer. This second hold keeps the buffer alive
    // to be read back.
    zip_source_keep(buffer);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(buffer, zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw Error("cannot make an archive: {}", errorText(error));
    zip_error_fini(&error);
    for (const ZipEntry& entry : entries) {
        // The entry's bytes are not copied, so the entries must stay unchanged until zip_close has
        // read them.
        zip_source_t* data = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        // A name that is already in the archive is refused, so duplicate entries throw.
        if (!data || zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
            if (data) zip_source_free(data);
            // The message belongs to the archive, so it is copied before the archive is discarded.
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            throw Error("cannot add {} to the archive: {}", entry.name, why);
        }
    }
    if (zip_close(archive) < 0) throw Error("cannot finish the archive");

    zip_stat_t stat;
    // The size is known only after closing, and a source must be opened before it can be read.
    if (zip_source_stat(buffer, &stat) < 0 || zip_source_open(buffer) < 0) throw Error("cannot read the archive back");
    std::string bytes(stat.size, '\0');
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (got != static_cast<zip_int64_t>(bytes.size())) throw Error("cannot read the archive back");
    return bytes;
}

}  // namespace ms
