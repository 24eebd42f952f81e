#pragma once

#include "engine/scene/Scene.h"

namespace ms {

class HttpGet;
class Label;
class Launcher;
class UpdateManager;
struct UpdateNotice;

namespace ui {
class Progress;
}

/// The update screen: checks for a new version, downloads it with progress and retries, and then starts the game
/// on the updated files. It runs while no game does, and stays on a status text when it cannot go on.
class UpdateVersion final : public Scene {
public:
    static constexpr const char* kName = "UpdateVersion";

    /// Without `logo` it checks at once, as when a login found the client out of date.
    UpdateVersion(Launcher& launcher, bool logo);
    ~UpdateVersion() override;

private:
    void onEnter() override;
    void logo();
    void doUpdate();
    void createAssetManager();
    void checkUpdate();
    void retryUpdate();

    void onEvent(const UpdateNotice& notice);
    void showProgress(const UpdateNotice& notice);
    void onNewVersion();
    void onUpToDate();
    /// Retries 5 s later, unless this was the fourth failure in a row.
    void retryOr(const std::string& failing, const std::string& finalText, std::function<void()> retry);
    void startDownload();
    void askForWifi();
    void fetchReplacementPicture();
    void showHit(const std::string& text);
    void runApp();

    Launcher& launcher_;
    bool isShowLog_;
    std::unique_ptr<UpdateManager> assetManager_;
    Handle<Label> showTips_;
    Handle<Label> txtTTf_;
    Handle<Label> localVer_;
    Handle<ui::Progress> exp_;
    Handle<Node> expEff_;
    std::string shownVersion_;
    bool mayEnter_ = true;
    int retries_ = 1;
    bool firstNewVersion_ = true;
    std::unique_ptr<HttpGet> picture_;
    TaskId picturePoll_{};
};

}  // namespace ms
