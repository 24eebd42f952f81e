/*
 * Runs the update scene from the optional logo to the start of the game. doUpdate builds the
 * screen and an UpdateManager, whose notices all arrive in onEvent; from there the scene shows
 * progress, retries, asks about Wifi or enters the game. Retries and the steps that follow an
 * answer are put off with timers, so they run outside the manager's callback. showHit writes the
 * large status line, and txtTTf_ carries the details below it.
 */
#include "app/platform/UpdateVersion.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/platform/Launcher.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Signing.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Host.h"
#include "extension/AudioEngine.h"
#include "extension/Network.h"

namespace ms {
namespace {

constexpr int kMostRetries = 3;
constexpr double kRetrySeconds = 5;
constexpr double kDownloadDelay = 0.5;
constexpr double kEnterDelay = 0.2;
constexpr double kBackKeyDelay = 0.5;
constexpr double kBarY = 38;
constexpr double kGlowStartX = 90;
constexpr double kGlowTravel = 1109;
constexpr Vec2 kVersionPlace{220, 120};
constexpr double kPromptDrop = 150;
constexpr double kPromptSpread = 150;
constexpr double kCancelScale = 0.8;
constexpr double kPictureY = 200;
constexpr auto kPictureFile = RemoteManifest::kReplacementPicture;

// A missing manifest can read "清单下载失败: @manifest, HTTP status 404, 404, 1": name, message, status
// and failure count.
std::string transferDetail(const char* prefix, const UpdateNotice& notice) {
    return fmt::format("{}{}, {}, {}, {}", prefix, notice.assetId, notice.message, notice.transferCode,
                       notice.failedCount);
}

std::string progressText(const UpdateNotice& notice) {
    // The cast cuts off fractions, so 99.9 shows as 99, and the unpacking text waits for a full
    // 100.
    const int percent = static_cast<int>(notice.percent);
    if (notice.assetId == UpdateManager::kManifestId) return fmt::format("清单文件: {}%", percent);
    if (!notice.assetId.empty()) return fmt::format("努力下载中: {} {}%", notice.assetId, percent);
    return percent == 100 ? "正在解压，请稍后..." : "";
}

}  // namespace

// The flag is stored negated: isShowLog_ is true when the logo is to be skipped, and onEnter then
// goes straight to doUpdate.
UpdateVersion::UpdateVersion(Launcher& launcher, bool logo) : Scene(kName), launcher_(launcher), isShowLog_(!logo) {}

UpdateVersion::~UpdateVersion() = default;

void UpdateVersion::onEnter() {
    if (engine().host().hasBackKey()) {
        after(kBackKeyDelay, [this] {
            onKey([](Key key) {
                if (key != Key::back) return false;
                // Nothing runs yet that could ask first.
                AudioEngine::dispose();
                engine().assets().dropSkeletons();
                engine().assets().dropParticles();
                engine().quit();
                return true;
            });
        });
    }
    isShowLog_ ? doUpdate() : logo();
}

void UpdateVersion::logo() {
    ArmatureNode& logo = add<ArmatureNode>("data/logo").named("logo").at(screen::center);
    logo.play("stand").onComplete([this, &logo] {
        // The animation is removed before the update screen is built, so the two do not overlap.
        logo.remove();
        doUpdate();
    });
}

void UpdateVersion::doUpdate() {
    add<Sprite>("data/loading/bg.jpg").at(screen::center).atZ(-1);
    showHit("正在校队资源");
    txtTTf_ = add<Label>("", style::body.sized(20)).named("detail").at(screen::cx, 70);
    exp_ = add<ui::Progress>("data/loading/barBg.png", "data/loading/bar.png").at(screen::cx, kBarY);
    exp_->setPercentage(0);
    Node& glow = adopt(Helper::createRes("data/loading/jztx")).at(kGlowStartX, kBarY);
    // Hidden until the first progress notice, which also gives it its place on the bar.
    glow.setVisible(false);
    expEff_ = glow;

    // The manager has to exist before the label, which shows its version.
    createAssetManager();
    // Kept as the version at the start. The manager's own version moves on after an install, so a
    // step from 1.0 to 1.1 ends with 1.0 as the current and 1.1 as the latest.
    shownVersion_ = assetManager_->localVersion();
    TextStyle versionStyle = style::body.sized(20);
    versionStyle.valign = VAlign::bottom;
    versionStyle.dimensions = {400, 100};
    localVer_ =
        add<Label>("当前版本: " + shownVersion_ + "\n最新版本: ", versionStyle).named("version").at(kVersionPlace);

    mayEnter_ = true;
    retries_ = 1;
    firstNewVersion_ = true;
    // Stops here with the message on the screen; no check is started and the game is not entered.
    if (!assetManager_->isLocalLoaded()) return showHit("资源信息读取失败，请检查客户端是否完整");
    checkUpdate();
}

// Replacing the manager destroys the previous one with its transfer, so this must not run inside
// one of that manager's events.
void UpdateVersion::createAssetManager() {
    assetManager_ = std::make_unique<UpdateManager>(engine().files(), launcher_.updates());
}

void UpdateVersion::checkUpdate() {
    assetManager_->setListener([this](const UpdateNotice& notice) { onEvent(notice); });
    assetManager_->checkUpdate();
}

// Starts over with a fresh manager, which has no listener yet; checkUpdate sets it.
void UpdateVersion::retryUpdate() {
    createAssetManager();
    checkUpdate();
}

void UpdateVersion::onEvent(const UpdateNotice& notice) {
    switch (notice.event) {
        case UpdateEvent::noLocalManifest: return showHit("无法获取资源信息，请检查客户端是否完整");
        case UpdateEvent::newVersionFound: return onNewVersion();
        case UpdateEvent::progression: return showProgress(notice);
        case UpdateEvent::manifestDownloadError:
            txtTTf_->setText(transferDetail("清单下载失败: ", notice));
            return retryOr("清单下载失败，正在重试...", "请检查网络连接是否正常，再次启动游戏",
                           [this] { retryUpdate(); });
        case UpdateEvent::manifestParseError:
            showHit("清单格式错误，请尝试重新更新");
            logLine("update: {}", notice.message);
            for (const char* file : {"version.manifest", "project.manifest.temp"}) {
                engine().files().removeLocal(fmt::format("{}/{}", UpdateManager::kStorage, file));
            }
            return;
        case UpdateEvent::alreadyUpToDate:
        case UpdateEvent::updateFinished: return onUpToDate();
        case UpdateEvent::updateFailed:
            return retryOr("资源下载失败，正在重试...", "请检查网络连接和存储空间，再次启动游戏",
                           [this] { assetManager_->downloadFailedAssets(); });
        case UpdateEvent::updatingError: return txtTTf_->setText(transferDetail("更新出错: ", notice));
        case UpdateEvent::decompressionError:
            showHit("请检查网络连接和存储空间，再次启动游戏");
            txtTTf_->setText("解压出错: " + notice.message);
            // Blocks onUpToDate from entering the game after a failed install.
            mayEnter_ = false;
            return;
    }
}

void UpdateVersion::showProgress(const UpdateNotice& notice) {
    txtTTf_->setText(progressText(notice));
    expEff_->setVisible(true);
    exp_->setPercentage(notice.percent);
    // The glow follows the bar's end: at 50 percent it stands at 90 + 1109 / 2 = 644.5.
    expEff_->at(kGlowStartX + kGlowTravel * notice.percent / 100, kBarY);
    // Real progress gives the full number of retries back. The manager reports none while it
    // fetches a failed asset again, so repeated failures of one file still reach the limit.
    retries_ = 1;
}

void UpdateVersion::onNewVersion() {
    // The remote manifest is present here, because the manager stores it before it reports a new
    // version.
    const RemoteManifest& remote = *assetManager_->remote();
    localVer_->setText("当前版本: " + shownVersion_ + "\n最新版本: " + remote.version);
    // An update cannot bring a newer engine, so the scene ends with a message and, if the manifest
    // names one, a picture.
    if (assetManager_->localEngineVersion() < remote.engineVersion) {
        showHit("无法升级到该版本，请下载最新客户端");
        fetchReplacementPicture();
        firstNewVersion_ = false;
        return;
    }
    // A repeated notice refreshes the label but does not start a second download or prompt.
    if (!firstNewVersion_) return;
    firstNewVersion_ = false;
    network::isWifi() ? startDownload() : askForWifi();
}

void UpdateVersion::onUpToDate() {
    localVer_->setText("当前版本: " + shownVersion_ + "\n最新版本: " + assetManager_->localVersion());
    if (!mayEnter_) return;
    showHit("进入游戏");
    after(kEnterDelay, [this] { runApp(); });
}

// Counting from 1, the first three failures show their number and each schedule a retry 5 seconds
// later. The fourth finds 4 above the limit of 3, and the final text replaces the count at once.
void UpdateVersion::retryOr(const std::string& failing, const std::string& finalText, std::function<void()> retry) {
    showHit(failing + std::to_string(retries_));
    if (retries_ > kMostRetries) return showHit(finalText);
    ++retries_;
    after(kRetrySeconds, std::move(retry));
}

void UpdateVersion::startDownload() {
    showHit("发现新版本，开始下载");
    // The manifest from the check is still held, so update goes straight to comparing files.
    after(kDownloadDelay, [this] { assetManager_->update(); });
}

void UpdateVersion::askForWifi() {
    showHit("推荐使用Wifi下载，检测到您当前Wifi还未打开或连接，是否继续下载？");
    const double y = screen::cy - kPromptDrop;
    Button& confirm = add<Button>("data/popUpBox/okMin1.png", "data/popUpBox/okMin2.png")
                          .named("confirm")
                          .at(screen::cx - kPromptSpread, y);
    Button& cancel = add<Button>("data/common/cancel.png", "data/common/cancel_down.png")
                         .named("cancel")
                         .at(screen::cx + kPromptSpread, y)
                         .scaled(kCancelScale);
    // Both taps share this, so either answer takes away both buttons and the prompt cannot be
    // answered twice. The handles are held by value, because the local references end with this
    // method.
    const auto removeBoth = [both = std::array{Handle<Button>(confirm), Handle<Button>(cancel)}] {
        for (const Handle<Button>& button : both) {
            if (button) button.get()->remove();
        }
    };
    confirm.onTap([this, removeBoth] {
        removeBoth();
        startDownload();
    });
    cancel.onTap([this, removeBoth] {
        removeBoth();
        showHit("已取消下载，请连接Wifi后，重新启动游戏");
    });
}

void UpdateVersion::fetchReplacementPicture() {
    // Only the picture that the signed manifest names is shown.
    const std::optional<UpdateFile>& expected = assetManager_->remote()->replacementPicture;
    if (!expected) return;
    picture_ = std::make_unique<HttpGet>(assetManager_->packageUrl() + kPictureFile, expected->size);
    // The expected size and hash are copied, since the callback runs in later frames, after the
    // local reference is gone.
    picturePoll_ = onUpdate([this, expected = *expected](double) {
        const auto response = picture_->poll();
        if (!response) return;
        // Polling ends before the picture's transfer is released below; another poll would
        // otherwise use an empty pointer.
        stop(picturePoll_);
        const bool genuine =
            response->ok() && response->body.size() == expected.size && sha256Hex(response->body) == expected.sha256;
        // The sprite is loaded by file name, so the picture must be on disk first. If the check or
        // the write fails, the text message stands alone.
        if (genuine && engine().files().writeLocal(kPictureFile, response->body)) {
            add<Sprite>(kPictureFile).named("replacement").at(screen::cx, kPictureY);
        }
        picture_.reset();
    });
}

// The panel and its label are made on the first call and reused, so a new message replaces the old
// one.
void UpdateVersion::showHit(const std::string& text) {
    if (!showTips_) {
        add<Sprite>("data/popUpBox/popUpBg.png").at(screen::center);
        TextStyle tips = style::body.sized(28);
        tips.align = Align::center;
        tips.valign = VAlign::center;
        tips.dimensions = {600, 400};
        showTips_ = add<Label>("", tips).named("status").at(screen::center);
    }
    showTips_->setText(text);
}

void UpdateVersion::runApp() {
    // Reached from the timer in onUpToDate, which leaves the last message visible for 0.2 seconds.
    launcher_.startApp();
}

}  // namespace ms
