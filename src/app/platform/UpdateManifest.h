#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ms {

/// The version of the compiled client. Updates carry content and resources only, so a manifest that needs a later
/// engine needs a new client.
constexpr int kEngineVersion = 1;

/// What the installed client says about itself and where its updates come from.
struct LocalManifest {
    static constexpr const char* kFile = "local.manifest";

    std::string version;
    int engineVersion = kEngineVersion;
    /// Ends with "/". Without one the client is never updated.
    std::string packageUrl;
    /// Checks the signature of every remote manifest.
    std::string publicKey;

    /// Nothing when the text is not a local manifest.
    static std::optional<LocalManifest> parse(std::string_view text);
};

/// One file of an update, or one file inside an archive of it.
struct UpdateFile {
    std::string path;
    std::size_t size = 0;
    std::string sha256;
};

/// A file to fetch; an archive is unpacked into the files that it lists, and holds nothing else.
struct UpdateAsset {
    UpdateFile file;
    std::vector<UpdateFile> contents;

    bool isArchive() const { return !contents.empty(); }
};

/// The signed list of what a version consists of.
struct RemoteManifest {
    static constexpr const char* kFile = "project.manifest";
    static constexpr const char* kReplacementPicture = "downloadUrl.png";
    static constexpr std::size_t kMaxBytes = 4 << 20;

    std::string version;
    int engineVersion = kEngineVersion;
    std::vector<UpdateAsset> assets;
    /// The picture that says where to get a new client, when the version needs one.
    std::optional<UpdateFile> replacementPicture;

    /// Checks the signature before it reads anything, and refuses a path that could leave the storage folder.
    /// Throws an `Error` that says what is wrong.
    static RemoteManifest parse(std::string_view text, std::string_view publicKey);
    /// The signed form of a manifest body: what the update tool writes.
    static std::string sign(std::string_view body, std::string_view secretKey);
};

/// True when version `a` comes after `b`, comparing dotted numbers piece by piece.
bool isNewerVersion(std::string_view a, std::string_view b);

}  // namespace ms
