/*
 * Compares the installed files with a signed remote manifest, downloads the assets that differ and
 * swaps the result in as a whole folder. Control runs from checkUpdate or update through
 * fetchManifest to onManifest, then from queueChangedAssets through startNextDownload, once per
 * asset, to install. One transfer runs at a time: poll_ drives it each frame, and onTransfer_ says
 * what follows it. Outcomes reach the owner as notices through emit, with fail for the errors. On
 * disk, "res" is the version in force, "res.new" the one being built, "res.old" the one being
 * replaced, and "download" keeps checked files between attempts.
 */
#include "app/platform/UpdateManager.h"

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Signing.h"
#include "engine/net/ZipArchive.h"

namespace ms {
namespace fs = std::filesystem;

namespace {

constexpr auto kInForce = "res";
constexpr auto kNext = "res.new";
constexpr auto kPrevious = "res.old";
constexpr auto kDownloads = "download";
constexpr double kWhole = 100;

// The transfer's own error text wins; without one, a status of 404 gives "HTTP status 404".
std::string transferError(int status, const std::string& error) {
    return error.empty() ? fmt::format("HTTP status {}", status) : error;
}

}  // namespace

UpdateManager::UpdateManager(const Files& files, const UpdateSource& source)
    : files_(files), storage_(files.writablePath() / kStorage) {
    // Must come before readStoredVersion, which looks for the manifest in "res" and would miss a
    // version still lying in "res.old".
    recover(storage_);
    if (const auto text = files.read(LocalManifest::kFile)) local_ = LocalManifest::parse(*text);
    // Without a local manifest the version stays empty, and checkUpdate and update report
    // noLocalManifest.
    if (!local_) return;
    if (source.packageUrl) local_->packageUrl = *source.packageUrl;
    if (source.publicKey) local_->publicKey = *source.publicKey;
    version_ = local_->version;
    // Comes after the key is settled, because the stored manifest's signature is checked with it.
    readStoredVersion();
}

UpdateManager::~UpdateManager() = default;

// A kill between install's two renames leaves "res.old" and "res.new" but no "res". The old folder
// then gets its name back and the new one is deleted; the downloads are not touched, so the next
// update can build it again without fetching.
void UpdateManager::recover(const Path& storage) {
    std::error_code error;
    // The swap renames the version in force away before it renames the next one in; between the two there is
    // only the previous one, which is whole.
    if (!fs::exists(storage / kInForce, error) && fs::exists(storage / kPrevious, error)) {
        fs::rename(storage / kPrevious, storage / kInForce, error);
    }
    fs::remove_all(storage / kPrevious, error);
    fs::remove_all(storage / kNext, error);
}

// Chooses between the client's own version and the one stored in "res". With no stored manifest
// the client's version stands.
void UpdateManager::readStoredVersion() {
    const Path stored = storage_ / kInForce / RemoteManifest::kFile;
    const auto text = readFile(stored);
    if (!text) return;
    try {
        const RemoteManifest manifest = RemoteManifest::parse(*text, local_->publicKey);
        // Equal versions keep the stored files: client 1.2.0 with stored 1.2.0 stays, while client
        // 1.3.0 drops them.
        if (!isNewerVersion(local_->version, manifest.version)) {
            version_ = manifest.version;
            return;
        }
        logLine("update: the client is newer than the files stored for {}", manifest.version);
    } catch (const Error& error) {
        logLine("update: dropping the stored files: {}", error.what());
    }
    // Reached both when the client is newer and when the stored manifest fails its parse or
    // signature check; version_ is still the client's own.
    std::error_code ignored;
    fs::remove_all(storage_ / kInForce, ignored);
}

const std::string& UpdateManager::packageUrl() const {
    static const std::string none;
    return local_ ? local_->packageUrl : none;
}

void UpdateManager::checkUpdate() {
    if (!local_) return emit({UpdateEvent::noLocalManifest});
    // A build that names no update server is always up to date.
    if (local_->packageUrl.empty()) return emit({UpdateEvent::alreadyUpToDate});
    fetchManifest(Next::check);
}

// Without a remote manifest this fetches one first, and onManifest calls it again with remote_
// set.
void UpdateManager::update() {
    if (!local_) return emit({UpdateEvent::noLocalManifest});
    if (!remote_)
        return local_->packageUrl.empty() ? emit({UpdateEvent::alreadyUpToDate}) : fetchManifest(Next::update);
    if (remote_->engineVersion > kEngineVersion) {
        return fail(UpdateEvent::updateFailed, kManifestId, "this version needs a newer client", 0);
    }
    queueChangedAssets();
    startNextDownload();
}

// The byte totals are left alone: a failed asset was counted in totalBytes_ but not yet in
// doneBytes_, so a successful retry still brings the sum to the whole.
void UpdateManager::downloadFailedAssets() {
    queue_.insert(queue_.end(), failed_.begin(), failed_.end());
    failed_.clear();
    startNextDownload();
}

void UpdateManager::fetchManifest(Next next) {
    transfer_ = std::make_unique<HttpGet>(local_->packageUrl + RemoteManifest::kFile, RemoteManifest::kMaxBytes);
    onTransfer_ = [this, next](int status, std::string body, const std::string& error) {
        if (status < 200 || status > 206) {
            return fail(UpdateEvent::manifestDownloadError, kManifestId, transferError(status, error), status);
        }
        onManifest(std::move(body), next);
    };
    poll_ = engine().everyFrame([this](double) { poll(); });
}

void UpdateManager::onManifest(std::string text, Next next) {
    try {
        remote_ = RemoteManifest::parse(text, local_->publicKey);
        // The text is kept as received, since stage stores it and its signature must still verify
        // at the next start.
        remoteText_ = std::move(text);
    } catch (const Error& error) {
        // A manifest that fails to parse leaves no earlier one behind, so a later update fetches
        // again.
        remote_.reset();
        return fail(UpdateEvent::manifestParseError, kManifestId, error.what(), 0);
    }
    if (next == Next::update) return update();
    emit({isNewerVersion(remote_->version, version_) ? UpdateEvent::newVersionFound : UpdateEvent::alreadyUpToDate});
}

void UpdateManager::poll() {
    if (!transfer_) return;
    if (const auto response = transfer_->poll()) {
        // Transfer, timer and callback are cleared before the callback runs, because it may start
        // the next transfer and fill all three again. Clearing them afterwards would cancel that
        // new transfer, and moving the callback out keeps it alive while onTransfer_ is assigned.
        transfer_.reset();
        poll_.cancel();
        const auto finished = std::move(onTransfer_);
        finished(response->status, std::move(response->body), response->error);
        return;
    }
    // A retry that fetches the same bytes again has not moved the update on, until it brings a good file.
    if (!queue_.empty() && !retried_.contains(queue_.front())) {
        reportProgress(queue_.front()->file.path, transfer_->bytesReceived());
    }
}

// With 400 bytes in total, 100 done and 50 arriving, this reports 37.5 percent. The floor of 1
// prevents a division by zero when the total is 0.
void UpdateManager::reportProgress(const std::string& assetId, std::size_t receiving) {
    const double whole = static_cast<double>(std::max<std::size_t>(1, totalBytes_));
    emit({UpdateEvent::progression, assetId, kWhole * static_cast<double>(doneBytes_ + receiving) / whole});
}

bool UpdateManager::isCurrent(const UpdateFile& file) const {
    const auto found = files_.find(file.path);
    if (!found) return false;
    const auto bytes = readFile(*found);
    // The size is compared first, so a file of another length is not hashed.
    return bytes && bytes->size() == file.size && sha256Hex(*bytes) == file.sha256;
}

Path UpdateManager::downloaded(const UpdateAsset& asset) const {
    // Named by its hash, a download is found again by content: a new version of the same path gets
    // another name, and two assets with equal bytes share one file.
    return storage_ / kDownloads / asset.file.sha256;
}

// Starts a run afresh. queue_, failed_ and retried_ hold pointers into remote_->assets, so remote_
// must stay in place while they are in use.
void UpdateManager::queueChangedAssets() {
    queue_.clear();
    failed_.clear();
    totalBytes_ = doneBytes_ = 0;
    retried_.clear();
    for (const UpdateAsset& asset : remote_->assets) {
        // One differing file is enough to fetch a whole archive. The archive itself is not looked
        // for among the installed files, since stage puts its contents there and not the archive.
        const bool current =
            asset.isArchive()
                ? std::ranges::all_of(asset.contents, [this](const auto& file) { return isCurrent(file); })
                : isCurrent(asset.file);
        if (current) continue;
        queue_.push_back(&asset);
        totalBytes_ += asset.file.size;
    }
}

void UpdateManager::startNextDownload() {
    while (!queue_.empty()) {
        const UpdateAsset& asset = *queue_.front();
        // A retry or a later run keeps what an earlier one fetched and checked.
        const auto kept = readFile(downloaded(asset));
        // The hash is checked again on reading, so a damaged file from an earlier run is
        // downloaded anew.
        if (!kept || sha256Hex(*kept) != asset.file.sha256) break;
        doneBytes_ += asset.file.size;
        queue_.pop_front();
    }
    // An empty queue ends the run. If nothing differed at all, install still runs and brings the
    // stored manifest and version_ up to date; if something failed, failed_ stays filled for
    // downloadFailedAssets.
    if (queue_.empty()) return failed_.empty() ? install() : fail(UpdateEvent::updateFailed, {}, "", 0);

    const UpdateAsset& asset = *queue_.front();
    transfer_ = std::make_unique<HttpGet>(local_->packageUrl + asset.file.path, asset.file.size);
    onTransfer_ = [this, &asset](int status, std::string body, const std::string& error) {
        // Taken off the queue before the result is judged: a failed asset moves to failed_, and
        // the download goes on with the next one.
        queue_.pop_front();
        if (status < 200 || status > 206) {
            assetFailed(asset, transferError(status, error), status);
        } else {
            onDownloaded(asset, std::move(body));
        }
        startNextDownload();
    };
    poll_ = engine().everyFrame([this](double) { poll(); });
}

void UpdateManager::onDownloaded(const UpdateAsset& asset, std::string bytes) {
    std::string problem;
    if (bytes.size() != asset.file.size) {
        problem = fmt::format("{} bytes came of {}", bytes.size(), asset.file.size);
    } else if (sha256Hex(bytes) != asset.file.sha256) {
        problem = "the file's hash is wrong";
    } else if (!writeFile(downloaded(asset), bytes)) {
        problem = "the file cannot be stored";
    }
    if (problem.empty()) {
        // Reported before doneBytes_ grows, or the asset's size would count twice.
        reportProgress(asset.file.path, asset.file.size);
        doneBytes_ += asset.file.size;
        return;
    }
    assetFailed(asset, problem, 0);
}

void UpdateManager::assetFailed(const UpdateAsset& asset, const std::string& problem, int code) {
    failed_.push_back(&asset);
    // Marks the asset until the next queueChangedAssets, which keeps poll from reporting progress
    // while it is fetched again.
    retried_.insert(&asset);
    fail(UpdateEvent::updatingError, asset.file.path, problem, code);
}

void UpdateManager::install() {
    // An empty asset name with 100 percent is the sign that unpacking begins; UpdateVersion shows
    // its text for it.
    emit({UpdateEvent::progression, "", kWhole});
    const Path next = storage_ / kNext;
    try {
        stage(next);
    } catch (const std::exception& error) {
        std::error_code ignored;
        // The version in force has not been touched yet, so dropping the half-built folder is the
        // whole undo.
        fs::remove_all(next, ignored);
        return fail(UpdateEvent::decompressionError, {}, error.what(), 0);
    }
    std::error_code error;
    const Path inForce = storage_ / kInForce;
    // A first install has no "res" to move. If this rename fails, the next is skipped, since "res"
    // is still in place.
    if (fs::exists(inForce, error)) fs::rename(inForce, storage_ / kPrevious, error);
    if (!error) fs::rename(next, inForce, error);
    if (error) {
        // If the second rename failed, this moves "res.old" back.
        recover(storage_);
        return fail(UpdateEvent::decompressionError, {}, error.message(), 0);
    }
    recover(storage_);
    // The downloads go last, after the swap has worked; an install that fails earlier leaves them
    // for another attempt.
    fs::remove_all(storage_ / kDownloads, error);
    version_ = remote_->version;
    emit({UpdateEvent::updateFinished});
}

// Builds the next version from a copy of the one in force with the downloaded assets laid over it.
// An exception may leave the folder half-built; install removes it.
void UpdateManager::stage(const Path& next) const {
    fs::remove_all(next);
    const Path inForce = storage_ / kInForce;
    if (fs::exists(inForce)) {
        // Links, not copies, where the disk allows: files are replaced by renaming, so the version in force is never
        // written through them.
        std::error_code linking;
        fs::copy(inForce, next, fs::copy_options::recursive | fs::copy_options::create_hard_links, linking);
        // Linking can fail partway, for instance on a disk without hard links, so the partial
        // result is cleared before a full copy.
        if (linking) {
            fs::remove_all(next);
            fs::copy(inForce, next, fs::copy_options::recursive);
        }
    }
    for (const UpdateAsset& asset : remote_->assets) {
        const auto bytes = readFile(downloaded(asset));
        if (!bytes) continue;  // it was current already
        asset.isArchive() ? unpack(asset, *bytes, next) : put(next, asset.file.path, *bytes);
    }
    put(next, RemoteManifest::kFile, remoteText_);
}

// Checks each file against the manifest's list before writing it, and throws at the first
// mismatch.
void UpdateManager::unpack(const UpdateAsset& asset, std::string bytes, const Path& next) {
    const ZipReader archive(std::move(bytes));
    // A set and not a counter: if three files are listed and the archive holds one of them twice
    // and another once, two names are collected and the check at the end throws.
    std::set<std::string> unpacked;
    for (std::size_t index = 0; index < archive.names().size(); ++index) {
        const std::string& name = archive.names()[index];
        if (name.ends_with('/')) continue;
        const auto listed = std::ranges::find(asset.contents, name, &UpdateFile::path);
        if (listed == asset.contents.end()) {
            throw Error("{} holds {}, which its manifest does not list", asset.file.path, name);
        }
        const std::string content = archive.read(index, listed->size);
        if (content.size() != listed->size || sha256Hex(content) != listed->sha256) {
            throw Error("{} in {} is not the file that the manifest names", name, asset.file.path);
        }
        put(next, name, content);
        unpacked.insert(name);
    }
    if (unpacked.size() != asset.contents.size()) throw Error("{} lacks files that it should hold", asset.file.path);
}

void UpdateManager::put(const Path& next, const std::string& path, std::string_view bytes) {
    if (!writeFile(next / path, bytes)) throw Error("cannot write {}", path);
}

void UpdateManager::fail(UpdateEvent event, const std::string& assetId, const std::string& message, int code) {
    // Raised before the notice is built, so the first failure carries 1.
    ++failures_;
    emit({event, assetId, 0, message, code, failures_});
}

void UpdateManager::emit(UpdateNotice notice) {
    if (listener_) engine().guard([&] { listener_(notice); });
}

}  // namespace ms
