#pragma once

#include "app/common/Dialog.h"
#include "app/core/GameScene.h"
#include "app/core/LiveSession.h"
#include "app/core/SceneRegistry.h"
#include "app/core/Session.h"
#include "engine/Engine.h"

namespace ms {

class Database;
class PlayerRecord;
struct User;
enum class Currency;
enum class Feature;

namespace db {
enum class CarnivalType;
}

/// The client configuration: where the login server is.
struct Config {
    std::string host = "127.0.0.1";
    std::uint16_t port = 55755;
    /// Fills the test login's password box; it is never sent.
    std::string password = "123";
    /// Begins the identifier of every product in the iOS store.
    std::string productPrefix = "net.mothership.yunjian.";
    /// Where a live match looks for a direct path, on its relay's host.
    std::uint16_t rendezvousPort = 8000;
};

/// The application: it owns the content, the player's record and the session, switches scenes and shows modal layers.
/// Make it after the engine and destroy it before.
class MyApp {
public:
    /// Loads the content unless it is handed in; throws when that fails.
    MyApp(SceneRegistry scenes, Config config, std::uint64_t seed, std::shared_ptr<const Database> database = nullptr);
    ~MyApp();
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    void run(const std::string& firstScene = "LoginScene");
    /// Asks whether to quit.
    void confirmExit();
    void exit();

    const User& user() const;
    User& editUser() const;
    /// Sets the record aside for the first battle and for trials.
    PlayerRecord& record() { return *record_; }
    const Database& db() const { return *database_; }
    const Config& cfg() const { return cfg_; }
    const Clock& clock() const { return engine().clock(); }
    /// For what affects play, such as a battle's seed.
    Random& random() { return random_; }

    // The server

    /// Attach the callbacks to the result: `send(msg::Harvest{}, waitForAck(10s)).onSuccess(*this, [this] { ... })`.
    Exchange& send(const Message& message) { return session_.send(message); }
    /// Also blocks the screen until the awaited replies have come.
    Exchange& send(const Message& message, const WaitSpec& wait) { return session_.send(message, wait); }
    /// Hears every such message, after it has been applied to `User`, for as long as the node lives.
    template <MessageRecord M>
    void listen(Node& owner, std::function<void(const M&)> callback) {
        session_.listen<M>(owner, std::move(callback));
    }
    Session& session() { return session_; }
    /// Applies a message of the logic server, with the request that it answers if any, and then hands it to the
    /// running scene.
    void onMsg(const Message& message, const Message* request = nullptr);

    // Scenes

    /// The scene being built, if one is, else the running one.
    GameScene& scene() const;
    const std::string& currname() const { return currname_; }
    const std::string& lastname() const { return lastname_; }
    const SceneRegistry& scenes() const { return scenes_; }

    /// Lets the running scene slide out, then switches. Battles are entered with `fadeTR()`.
    void enterScene(const std::string& name, std::optional<Transition> transition = {});
    void enterScene(SceneFactory make, std::optional<Transition> transition = {});
    /// For a scene that takes arguments: `enterScene<HeroScene>(index)`.
    template <class T, class... Args>
    void enterScene(Args... args) {
        enterScene(factoryOf<T>(std::move(args)...));
    }
    template <class T, class... Args>
    static SceneFactory factoryOf(Args... args) {
        return [=](MyApp& app) { return std::make_unique<T>(app, args...); };
    }
    /// Switches at once.
    void enterSceneImm(const SceneFactory& make, std::optional<Transition> transition = {});
    /// Enters the previous scene, without its arguments.
    void back();
    static std::optional<Transition> fadeTR() { return Transition::named("FadeTR", 1); }

    // Gates and costs

    /// Runs the action at once when the feature is available, and otherwise offers to open it for diamonds first.
    void whenOpen(Feature feature, std::function<void()> action);
    /// The offer itself; by default its text names the stage that opens the feature.
    void diamondsUnlocked(Feature feature, std::function<void()> onDone, std::string text = {});
    /// When the player is short, shows a dialog that leads to where the currency is got; the summoning screens send
    /// diamonds to the diamond store, the rest to the shop's diamond page.
    bool isEnough(int cost, Currency currency, std::string_view diamondStore = kDiamondShopPage);
    /// "你需要更多的钻石～", with a way to the diamond store.
    /// `onPay` runs before the store opens, for a screen that must close as well. Most screens dim it at 178.
    void showDiamondShortage(std::function<void()> onPay = {}, const ModalOptions& layer = {.alpha = 178});
    /// False, after showing `clearBag`, unless that many items and material stacks still fit.
    bool hasBagRoom(int items = 1, int stacks = 1);
    /// Says that the bag is full, with a way to it.
    void clearBag();
    /// Through its gate, and on the server's acknowledgement.
    void enterExpedition();

    // Progress

    /// Works out the combat power and the defence anew, and reports them.
    void savePowerDefense();
    void updateCarnivalTask(db::CarnivalType type, int wave = 0);

    // The tutorial

    /// Completes the scene's step and shows the one that is due; null when none belongs to this scene.
    TutorialOverlay* addNewbie(GameScene& scene, NewbieOptions options = {});
    /// Completes and removes the scene's overlay, unless it still waits for its delay.
    void removeNewbie(GameScene& scene, bool resume = false);

    // Modal layers

    /// An empty layer that holds the screen until it is removed.
    ModalLayer& showCurtain(const ModalOptions& options = {});
    /// The same, with the loading animation.
    ModalLayer& showLoading(const ModalOptions& options = {});
    template <class T>
    T& showModule(std::unique_ptr<T> node, const ModalOptions& options = {}) {
        T& content = *node;
        showCurtain(options).present(std::move(node));
        return content;
    }
    /// Makes a panel and shows it with the default options.
    template <class T, class... Args>
    T& show(Args&&... args) {
        return showModule(std::make_unique<T>(std::forward<Args>(args)...));
    }
    Dialog& showDialog(DialogOptions dialog, const ModalOptions& options = {});
    /// A text and an OK button; `onClosed` runs however it is closed.
    Dialog& alert(std::string text, std::function<void()> onClosed = {});
    /// A text with OK and cancel; `onOk` runs only for OK.
    Dialog& confirm(std::string text, std::function<void()> onOk);

    /// The line that the error trap prints and, on Android, reports.
    std::string crashReport() const;

    /// The live match in progress, if there is one.
    std::unique_ptr<LiveSession> pvpNet;

private:
    friend class GameScene;

    /// The continuation that the last purchase of a feature stored, and the screen it acts on. It stays after it
    /// has run, and runs again on any later result that finds the feature on the record.
    struct Unlocking {
        std::function<void()> then;
        Handle<GameScene> on;
    };

    SceneFactory factoryNamed(const std::string& name) const;
    /// Whether the message is a feature bought that goes on: one the record knew of before the message.
    bool unlockGoesOn(const Message& message) const;
    void goOnAfterUnlock();
    void reportFirstEntry();
    void reportError(const std::string& message, const std::string& trace) const;

    SceneRegistry scenes_;
    Config cfg_;
    Random random_;
    std::shared_ptr<const Database> database_;
    std::unique_ptr<PlayerRecord> record_;
    Session session_;
    Handle<GameScene> newestScene_;
    Handle<Dialog> exitDialog_;
    Unlocking func_;
    std::string currname_;
    std::string lastname_;
};

}  // namespace ms
