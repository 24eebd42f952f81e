#pragma once

#include <deque>
#include <functional>
#include <set>

#include "app/platform/UpdateManifest.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"

namespace ms {

class HttpGet;

/// What the update manager reports, in the order in which a run can meet them.
enum class UpdateEvent {
    noLocalManifest,
    newVersionFound,
    progression,
    manifestDownloadError,
    manifestParseError,
    alreadyUpToDate,
    updateFinished,
    updateFailed,
    updatingError,
    decompressionError,
};

struct UpdateNotice {
    UpdateEvent event;
    /// `UpdateManager::kManifestId`, an asset's path, or empty while unpacking.
    std::string assetId;
    double percent = 0;
    std::string message;
    /// The HTTP status of the transfer, 0 when there was none.
    int transferCode = 0;
    /// How many transfers of this run have failed so far.
    int failedCount = 0;
};

/// Where updates come from, when a build names it apart from its installed manifest.
struct UpdateSource {
    std::optional<std::string> packageUrl;
    std::optional<std::string> publicKey;
};

/// Brings the storage folder up to a remote manifest. Nothing that comes from the network is used before its
/// signature or hash is checked, and the version in force is replaced only once the next one is whole on disk, so
/// that a failure or a kill at any point leaves the previous version as it was.
class UpdateManager {
public:
    static constexpr const char* kManifestId = "@manifest";
    /// The folder under the writable path.
    static constexpr const char* kStorage = "updateAssets";

    UpdateManager(const Files& files, const UpdateSource& source = {});
    ~UpdateManager();

    /// Hears every event, on the main thread.
    void setListener(std::function<void(const UpdateNotice&)> listener) { listener_ = std::move(listener); }

    bool isLocalLoaded() const { return local_.has_value(); }
    /// The version in force: the last one installed here, else the client's own.
    const std::string& localVersion() const { return version_; }
    int localEngineVersion() const { return local_ ? local_->engineVersion : kEngineVersion; }
    const std::string& packageUrl() const;
    const std::optional<RemoteManifest>& remote() const { return remote_; }

    /// Fetches the remote manifest and says whether it is newer; downloads nothing.
    void checkUpdate();
    /// Downloads what differs, checks it, and installs it.
    void update();
    /// Tries again the assets whose download failed.
    void downloadFailedAssets();

    /// Puts right what a kill in mid-install left behind. Safe to call at any time before an install.
    static void recover(const Path& storage);

private:
    enum class Next { check, update };

    void fetchManifest(Next next);
    void poll();
    void onManifest(std::string text, Next next);
    void queueChangedAssets();
    void reportProgress(const std::string& assetId, std::size_t receiving);
    void startNextDownload();
    void onDownloaded(const UpdateAsset& asset, std::string bytes);
    void assetFailed(const UpdateAsset& asset, const std::string& problem, int code);
    void install();
    void stage(const Path& next) const;
    static void unpack(const UpdateAsset& asset, std::string bytes, const Path& next);
    static void put(const Path& next, const std::string& path, std::string_view bytes);
    void emit(UpdateNotice notice);
    void fail(UpdateEvent event, const std::string& assetId, const std::string& message, int code);
    bool isCurrent(const UpdateFile& file) const;
    Path downloaded(const UpdateAsset& asset) const;
    void readStoredVersion();

    const Files& files_;
    Path storage_;
    std::optional<LocalManifest> local_;
    std::string version_;
    std::optional<RemoteManifest> remote_;
    std::string remoteText_;
    std::function<void(const UpdateNotice&)> listener_;

    std::unique_ptr<HttpGet> transfer_;
    std::function<void(int status, std::string body, std::string error)> onTransfer_;
    std::deque<const UpdateAsset*> queue_;
    std::vector<const UpdateAsset*> failed_;
    std::size_t totalBytes_ = 0;
    std::size_t doneBytes_ = 0;
    std::set<const UpdateAsset*> retried_;
    int failures_ = 0;
    Timer poll_;
};

}  // namespace ms
