/*
 * Reads and writes whole files, and resolves resource names against an ordered list of folders.
 * `Files` passes each name through `isConfinedPath` before joining it to a folder, and the first
 * folder that has the file wins. Reads report failure as nothing and writes as false; only a
 * temporary folder that cannot be made throws.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace ms {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A read that comes up short also fails, so a partly filled buffer is never returned.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const Path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The temporary file lies beside its target, so the rename stays within one file system and
    // readers see either the old content or the new.
    const Path temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in `file`
    // before the rename.
    file.close();
    if (file) fs::rename(temporary, path, error);
    if (file && !error) return true;
    fs::remove(temporary, error);
    return false;
}

std::string safePathComponent(std::string_view text) {
    constexpr std::size_t kLongest = 120;
    std::string component;
    for (const unsigned char byte : text) {
        // Dots and slashes are escaped too, so ".." becomes "%2E%2E".
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_');
        component += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    if (component.size() > kLongest) {
        // The hash covers the whole text, not just the part kept. A "~" would be escaped in a
        // short text, so a shortened name cannot equal an unshortened one.
        return fmt::format("{}~{:x}", component.substr(0, kLongest), std::hash<std::string_view>{}(text));
    }
    // A lone "%" cannot come from any other text, since an escape always has two digits after it.
    return component.empty() ? "%" : component;
}

bool isConfinedPath(std::string_view path) {
    // The explicit length keeps the NUL in the view; otherwise it would end the literal.
    constexpr std::string_view kForbidden("\\\0", 2);
    if (path.empty() || path.front() == '/' || path.find_first_of(kForbidden) != std::string_view::npos) return false;
    // Whole pieces are compared: "a/../b" is refused, but "a..b" passes.
    return std::ranges::none_of(split(path, '/'), [](const std::string& piece) { return piece == ".."; });
}

Path defaultResourceDir() {
    std::error_code error;
    // A program at /opt/game/bin/run gives the prefix /opt/game, so /opt/game/share/mothership/res
    // is tried first, then /opt/res.
    const Path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const Path installed = prefix / "share/mothership/res";
    return fs::exists(installed, error) ? installed : prefix.parent_path() / "res";
}

Path defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "mothership";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/mothership";
}

Files::Files(Path resourceDir, Path writableDir)
    : searchPaths_{std::move(resourceDir)}, writableDir_(std::move(writableDir)) {}

void Files::prependSearchPath(const Path& folder) {
    // Removing the folder first keeps it in the list once; adding it again only changes its rank.
    std::erase(searchPaths_, folder);
    searchPaths_.insert(searchPaths_.begin(), folder);
}

void Files::appendSearchPath(const Path& folder) {
    std::erase(searchPaths_, folder);
    searchPaths_.push_back(folder);
}

std::optional<Path> Files::find(std::string_view name) const {
    if (!isConfinedPath(name)) return std::nullopt;
    for (const Path& folder : searchPaths_) {
        std::error_code error;
        Path candidate = folder / name;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> Files::readLocal(std::string_view name) const {
    return isConfinedPath(name) ? readFile(writableDir_ / name) : std::nullopt;
}

bool Files::writeLocal(std::string_view name, std::string_view bytes) const {
    if (isConfinedPath(name) && writeFile(writableDir_ / name, bytes)) return true;
    logLine("cannot write {}", (writableDir_ / name).string());
    return false;
}

void Files::removeLocal(std::string_view name) const {
    std::error_code error;
    if (isConfinedPath(name)) fs::remove_all(writableDir_ / name, error);
}

TemporaryDir::TemporaryDir() {
    std::string pattern = (fs::temp_directory_path() / "mothership-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw Error("cannot make a folder like {}", pattern);
    path_ = pattern;
}

TemporaryDir::~TemporaryDir() {
    std::error_code error;
    fs::remove_all(path_, error);
}

}  // namespace ms
