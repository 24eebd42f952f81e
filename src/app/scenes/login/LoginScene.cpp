/*
 * Runs the title screen from the channel's login to the first scene of play. The login node and
 * the server table come first; onRecv then waits for the gate's answer, and on success enterGame
 * chooses between the first battle and the city. The intro video is prepared early, and when it
 * plays, its callback leads on to the battle through changeScene. loadWait_ is both the waiting
 * layer and the sign that the game is already being entered.
 */
#include "app/scenes/login/LoginScene.h"

#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/core/Setting.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/System.h"
#include "app/platform/IntroVideo.h"
#include "app/platform/LoginNode.h"
#include "app/platform/ServerPicker.h"
#include "app/rules/TutorialProgress.h"
#include "engine/base/Files.h"
#include "engine/nodes/Particles.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

/// Where the pictures of the players' heads are kept between logins.
constexpr auto kHeadCache = "head";

}  // namespace

// The callback given to the video takes the waiting layer away before the scene changes.
LoginScene::LoginScene(MyApp& app)
    : GameScene(app, kName), video_(std::make_unique<IntroVideo>(*this, [this] {
          loadWait_.remove();
          changeScene();
      })) {
    video_->create();
    app.record().loadSettings();
    addTitlePicture();
    playMusic("login", "loginBg");

    platform_ = adopt(LoginNode::forThisBuild(app));
    // The login node may name a channel at once; without one, the record keeps the channel it has.
    if (const auto channel = platform_->applogin()) app.record().setLoginChannel(*channel);

    app.session().road().onServerTable(*this, [this](const ServerTable& table) {
        app_.showModule(std::make_unique<ServerPicker>(app_, table), {.alpha = 204});
    });
}

// Defined here, where IntroVideo is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
LoginScene::~LoginScene() = default;

void LoginScene::addTitlePicture() {
    constexpr double kBarHeight = 214;
    add<Sprite>("data/login/login.jpg").at(screen::center);
    // Two sheets of embers, so that they rise thick behind the heroes.
    for (int sheet = 0; sheet < 2; ++sheet) add<Particles>("data/login/login_2.plist").at(screen::cx, 0);
    add<Sprite>("data/login/heros.png").at(screen::center);
    add<NineSlice>("data/login/bg1.png", screen::width, kBarHeight).anchored(anchor::bottomLeft);
    add<ArmatureNode>("data/login/loginBg").at(screen::center).play("stand", ArmatureNode::kEndless);
}

void LoginScene::onEnter() {
    platform_->login();
}

// Results for other messages are ignored. A refusal by the gate removes the video and leaves the
// player on this screen, free to try again.
void LoginScene::onRecv(const Message& message) {
    if (message.as<msg::PlayerInfo>()) return video_->create();
    const auto result = message.as<msg::OperateResult>();
    // Only the gate's acceptance brings the record; entering twice would keep the prepared record as the real one.
    if (!result || result->wMsgID != MsgID::NOTICE_GATE_LOGIN) return;
    if (!result->succeeded()) return video_->remove();
    if (loadWait_) return;
    // Set before the game is entered, so that a second acceptance stops at the test above.
    loadWait_ = app_.showLoading({.alpha = 0});
    app_.record().rescanNewbie();
    enterGame();
}

void LoginScene::enterGame() {
    // Now the account's own settings.
    app_.record().loadSettings();
    if (app_.user().applogin == LoginPlatform::qq) renewHeadCache();
    platform_->enterGame();

    if (!app_.user().initialTask) return enterFirstBattle();
    app_.enterScene("LoadingToScene");
}

void LoginScene::renewHeadCache() {
    const Files& files = engine().files();
    files.removeLocal(kHeadCache);
    // Taking an error code keeps create_directories from throwing, so a folder that can't be made
    // doesn't stop the login.
    std::error_code ignored;
    std::filesystem::create_directories(files.writablePath() / kHeadCache, ignored);
}

// The music is paused for the video. If the video can't play, the scene changes at once; otherwise
// its callback does that later.
void LoginScene::enterFirstBattle() {
    engine().audio().pauseMusic();
    if (!video_->play()) changeScene();
}

void LoginScene::changeScene() {
    // The record is backed up before the battle scene is entered, so the backup holds the state
    // from before the fight.
    app_.record().backUpUser();
    app_.enterScene("LoadingScene", MyApp::fadeTR());
    engine().audio().resumeMusic();
}

}  // namespace ms
