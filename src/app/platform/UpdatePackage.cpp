/*
 * Builds what the server hands out for one version: the files, loose or in one archive, an
 * optional picture, and the signed manifest that lists them. Sizes and hashes are taken from the
 * same bytes that are served, which is what the client's checks compare against.
 */
#include "app/platform/UpdatePackage.h"

#include <nlohmann/json.hpp>

#include "app/platform/UpdateManifest.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Signing.h"
#include "engine/net/ZipArchive.h"

namespace ms {
namespace {

using Json = nlohmann::json;

Json entryOf(const std::string& path, const std::string& bytes) {
    // The client's parser refuses such a path too; throwing here stops the build before a manifest
    // is signed.
    if (!isConfinedPath(path)) throw Error("{} would leave the storage folder", path);
    return {{"path", path}, {"size", bytes.size()}, {"sha256", sha256Hex(bytes)}};
}

std::string archiveOf(const std::map<std::string, std::string>& files) {
    std::vector<ZipEntry> entries;
    for (const auto& [path, bytes] : files) entries.push_back({path, bytes});
    return makeZip(entries);
}

}  // namespace

std::map<std::string, std::string> UpdatePackage::build(const std::string& secretKey) const {
    std::map<std::string, std::string> served;
    Json assets = Json::array();
    if (archive) {
        // Made once: an archive records when it was made, so a second one would not match its hash.
        const std::string& bytes = served[*archive] = archiveOf(files);
        Json entry = entryOf(*archive, bytes);
        // The inner list lets a client check single files, and its presence marks the asset as an
        // archive.
        Json& contents = entry["files"] = Json::array();
        for (const auto& [path, content] : files) contents.push_back(entryOf(path, content));
        assets.push_back(std::move(entry));
    } else {
        for (const auto& [path, content] : files) assets.push_back(entryOf(path, content));
        served.insert(files.begin(), files.end());
    }
    Json body{{"version", version}, {"engineVersion", engineVersion}, {"assets", assets}};
    if (replacementPicture) {
        // No path is written, because the client fills in the fixed name under which the picture
        // is served.
        body["replacementPicture"] = {{"size", replacementPicture->size()}, {"sha256", sha256Hex(*replacementPicture)}};
        served[RemoteManifest::kReplacementPicture] = *replacementPicture;
    }
    // The body is turned into text once, and that text is both signed and embedded, so the
    // signature matches what the client reads.
    served[RemoteManifest::kFile] = RemoteManifest::sign(body.dump(1), secretKey);
    return served;
}

}  // namespace ms
