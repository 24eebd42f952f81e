#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

using Path = std::filesystem::path;

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const Path& path);
/// Writes under a temporary name and renames, making the folders on the way. False when that failed.
[[nodiscard]] bool writeFile(const Path& path, std::string_view bytes);

/// Any text as one harmless path component; different texts stay different.
std::string safePathComponent(std::string_view text);
/// True for a non-empty relative path that cannot leave the folder that it is joined to.
bool isConfinedPath(std::string_view path);

/// The resources that belong to the running program: build/res, or share/mothership/res once installed.
Path defaultResourceDir();
/// The user's standard data folder for this game.
Path defaultDataDir();

/// Finds resources along an ordered list of folders, and keeps small files in the one writable folder.
class Files {
public:
    Files(Path resourceDir, Path writableDir);

    void prependSearchPath(const Path& folder);
    void appendSearchPath(const Path& folder);
    const std::vector<Path>& searchPaths() const { return searchPaths_; }

    /// The first match along the search paths.
    std::optional<Path> find(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

    const Path& writablePath() const { return writableDir_; }
    std::optional<std::string> readLocal(std::string_view name) const;
    /// A failure is logged; a name that would leave the writable folder fails.
    bool writeLocal(std::string_view name, std::string_view bytes) const;
    /// Removes a file, or a folder with all that it holds.
    void removeLocal(std::string_view name) const;

private:
    std::vector<Path> searchPaths_;
    Path writableDir_;
};

/// A fresh folder that is removed with this object.
class TemporaryDir {
public:
    TemporaryDir();
    ~TemporaryDir();
    TemporaryDir(const TemporaryDir&) = delete;
    TemporaryDir& operator=(const TemporaryDir&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace ms
