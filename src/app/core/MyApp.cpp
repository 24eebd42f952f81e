/*
 * Sets up the state that the whole game shares, takes it down again, and holds the application's
 * quitting, modal layers and error reports. The constructor loads the database unless it is handed
 * one, and hooks the error handler and the sound table in; the destructor unhooks them once the
 * scene is gone. Dialogs take one path: `alert` and `confirm` fill in options for `showDialog`,
 * which passes the box to `showModule`, and that presents it on a new curtain in the current
 * scene.
 */
#include "app/core/MyApp.h"

#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/net/RecordJson.h"
#include "app/user/User.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "extension/AudioEngine.h"

namespace ms {
namespace {

// The default also stands for text that does not parse, which therefore leaves the game running.
struct LogoutAnswer {
    int code = 0;

    MS_FIELDS(code)
};

}  // namespace

// Members are built in the order the class declares them, and the record refers to the database,
// which must exist first. The lambda reads `newestScene_`, which is built after the record, so the
// record's constructor may store it but not call it.
MyApp::MyApp(SceneRegistry scenes, Config config, std::uint64_t seed, std::shared_ptr<const Database> database)
    : scenes_(std::move(scenes)),
      cfg_(std::move(config)),
      random_(seed),
      database_(database ? std::move(database) : std::make_shared<const Database>(Database::load(engine().files()))),
      record_(std::make_unique<PlayerRecord>(*database_,
                                             [this] { return newestScene_ ? newestScene_->top.get() : nullptr; })),
      session_(*this) {
    logLine("this is a MyApp start");
    engine().files().appendSearchPath(engine().files().writablePath());
    engine().setErrorHandler([this](const auto& message, const auto& trace) { reportError(message, trace); });
    useSoundTable(database_->musicData);
}

MyApp::~MyApp() {
    // The scene goes first, while the members it may still use exist; they are destroyed only
    // after this body.
    engine().clearScene();
    // What a scene of this game could have held; the parsed data stays for the next game of the run.
    Helper::clearBg();
    AudioEngine::dispose();
    engine().assets().purge();
    // The handler holds `this`, so it must not outlive the application.
    engine().setErrorHandler(nullptr);
    useSoundTable(nullptr);
}

void MyApp::run(const std::string& firstScene) {
    enterScene(firstScene);
}

// On the `vorn` channel the Android host is asked, and on other platforms nothing happens. Other
// channels get the game's own dialog, and a second call while it is open adds none.
void MyApp::confirmExit() {
    if (user().applogin == LoginPlatform::vorn) {
        if (engine().host().platform() != Platform::android) return;
        const BridgeCallback answered = [this](const BridgeAnswer& answer) {
            if (fromJson<LogoutAnswer>(answer.text).value_or(LogoutAnswer{}).code == 1) exit();
        };
        engine().host().callAndroid("logoutGame", "(I)V", {answered});
    } else if (!exitDialog_) {
        // Not called "ok": the soak presses every "ok" it finds, and this one would end its run.
        std::vector<DialogButton> buttons = DialogButton::okCancel();
        buttons.front().name = "quitGame";
        const auto answered = [this](int tag) {
            if (tag == Dialog::kOk) exit();
        };
        exitDialog_ = showDialog({.text = "是否退出游戏？", .buttons = std::move(buttons), .listener = answered});
    }
}

void MyApp::exit() {
    Helper::clearCaches();
    engine().quit();
}

ModalLayer& MyApp::showCurtain(const ModalOptions& options) {
    return scene().add<ModalLayer>(options);
}

ModalLayer& MyApp::showLoading(const ModalOptions& options) {
    ModalLayer& curtain = showCurtain(options).named("loading");
    curtain.adopt(Helper::createRes("data/common/Loading")).at(screen::center);
    return curtain;
}

Dialog& MyApp::showDialog(DialogOptions dialog, const ModalOptions& options) {
    return showModule(std::make_unique<Dialog>(std::move(dialog)), options);
}

Dialog& MyApp::alert(std::string text, std::function<void()> onClosed) {
    DialogOptions dialog{.text = std::move(text)};
    // An empty `onClosed` sets no listener, as calling an empty function would throw.
    if (onClosed) dialog.listener = [onClosed = std::move(onClosed)](int) { onClosed(); };
    return showDialog(std::move(dialog));
}

Dialog& MyApp::confirm(std::string text, std::function<void()> onOk) {
    const auto listener = [onOk = std::move(onOk)](int tag) {
        if (tag == Dialog::kOk) onOk();
    };
    return showDialog({.text = std::move(text), .buttons = DialogButton::okCancel(), .listener = listener});
}

std::string MyApp::crashReport() const {
    // Null when no scene runs or it is not a `GameScene`; `curScene` is then left empty.
    const auto* running = dynamic_cast<const GameScene*>(engine().scene());
    const int recvID = numberOf(session_.net().recvID());
    const int sendID = numberOf(session_.net().sendID());
    return fmt::format("account={},recvID={:X},sendID={:X},lastScene={},curScene={},user={}", user().userID, recvID,
                       sendID, lastname_, running ? running->sceneType() : "", toJson(user()));
}

void MyApp::reportError(const std::string& message, const std::string& trace) const {
    const std::string report = crashReport();
    writeLog(report);
    if (engine().host().platform() != Platform::android) return;
    engine().host().callAndroid("reportScriptError", "(Ljava/lang/String;Ljava/lang/String;)V",
                                {message, report + ":\n" + trace});
}

}  // namespace ms
