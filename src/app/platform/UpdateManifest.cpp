/*
 * Turns the JSON of the local and remote manifests into structs and compares version numbers. The
 * two parsers treat bad input differently: the local one returns nothing, the remote one throws an
 * Error with the reason. A remote manifest is a signed string inside an outer object, and fileOf
 * checks every file entry taken from it, for assets, archive contents and the picture alike.
 */
#include "app/platform/UpdateManifest.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Signing.h"

namespace ms {
namespace {

using Json = nlohmann::json;

/// Archives that unpack to more than this are refused, whatever they declare.
constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;

UpdateFile fileOf(const Json& entry) {
    UpdateFile file{entry.at("path").get<std::string>(), entry.at("size").get<std::size_t>(),
                    entry.at("sha256").get<std::string>()};
    if (!isConfinedPath(file.path)) throw Error("the manifest names a path outside the storage: {}", file.path);
    if (file.size > kMaxFileBytes) throw Error("the manifest declares {} as too large", file.path);
    // The hash must be 64 hex digits. It also becomes a file name in the download folder, so other
    // characters must not get through.
    if (file.sha256.size() != 64 || !fromHex(file.sha256))
        throw Error("the manifest's hash of {} is no hash", file.path);
    return file;
}

UpdateAsset assetOf(const Json& entry) {
    UpdateAsset asset{fileOf(entry), {}};
    if (const auto contents = entry.find("files"); contents != entry.end()) {
        for (const Json& inner : *contents) asset.contents.push_back(fileOf(inner));
        // An empty list is refused because isArchive goes by the contents: the asset would pass
        // for a plain file and be installed unopened.
        if (asset.contents.empty()) throw Error("the archive {} lists no files", asset.file.path);
    }
    return asset;
}

// "1.10.2" gives 1, 10 and 2; a piece that does not start with a number counts as 0.
std::vector<int> numbersOf(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : split(version, '.')) numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

}  // namespace

std::optional<LocalManifest> LocalManifest::parse(std::string_view text) {
    // With exceptions switched off, broken JSON gives a discarded value, which is not an object
    // and so ends at the next line.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("version")) return std::nullopt;
    try {
        // Only the version is required. Other missing keys take defaults, but a value of the wrong
        // type throws and gives nothing.
        LocalManifest manifest{json.at("version").get<std::string>(), json.value("engineVersion", kEngineVersion),
                               json.value("packageUrl", ""), json.value("publicKey", "")};
        // File names are appended to the URL directly, so the slash has to be there.
        if (!manifest.packageUrl.empty() && !manifest.packageUrl.ends_with('/')) manifest.packageUrl += '/';
        return manifest;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

RemoteManifest RemoteManifest::parse(std::string_view text, std::string_view publicKey) {
    const Json outer = Json::parse(text, nullptr, false);
    if (!outer.is_object() || !outer.contains("manifest") || !outer.contains("signature")) {
        throw Error("the manifest is not signed");
    }
    try {
        const std::string body = outer.at("manifest").get<std::string>();
        // The signature covers the inner text byte for byte, so that text is parsed only after it
        // passes.
        if (!verifySignature(body, outer.at("signature").get<std::string>(), publicKey)) {
            throw Error("the manifest's signature is wrong");
        }
        const Json json = Json::parse(body);
        RemoteManifest manifest{json.at("version").get<std::string>(), json.at("engineVersion").get<int>(), {}};
        for (const Json& entry : json.at("assets")) manifest.assets.push_back(assetOf(entry));
        // The picture's entry carries no path; the fixed name is filled in so that fileOf can
        // check it like other files.
        if (const auto picture = json.find("replacementPicture"); picture != json.end()) {
            manifest.replacementPicture = fileOf(
                {{"path", kReplacementPicture}, {"size", picture->at("size")}, {"sha256", picture->at("sha256")}});
        }
        return manifest;
    } catch (const Json::exception& error) {
        throw Error("the manifest is malformed: {}", error.what());
    }
}

std::string RemoteManifest::sign(std::string_view body, std::string_view secretKey) {
    return Json{{"manifest", body}, {"signature", signHex(body, secretKey)}}.dump(1);
}

bool isNewerVersion(std::string_view a, std::string_view b) {
    // Vectors compare piece by piece: 1.10 is newer than 1.9, and 1.2.0 is newer than 1.2 because
    // it is longer. Equal versions are not newer.
    return numbersOf(a) > numbersOf(b);
}

}  // namespace ms
