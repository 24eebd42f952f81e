#include "drive/Rig.h"

#include <ctime>

#include "app/battle/TestSetting.h"
#include "app/db/Database.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/platform/Launcher.h"
#include "app/scenes/Scenes.h"
#include "drive/ServerProcess.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/Datagram.h"
#include "engine/net/Tcp.h"
#include "engine/platform/Window.h"

namespace ms {
namespace {

/// Tuesday, 10 March 2026, ten in the morning, local time.
double startOfTime() {
    std::tm moment{.tm_hour = 10, .tm_mday = 10, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&moment));
}

std::shared_ptr<const Database> content() {
    static const auto database = std::make_shared<const Database>(Database::load(Files(defaultResourceDir(), {})));
    return database;
}

/// The login can be driven without the screens that it leads to: one that the game lacks is left blank.
SceneRegistry drivenScenes() {
    SceneRegistry scenes = gameScenes();
    for (const char* name : {"LoadingScene", "LoadingToScene"}) {
        scenes.factories.try_emplace(name, MyApp::factoryOf<GameScene>(std::string(name)));
    }
    return scenes;
}

}  // namespace

Rig::Rig(std::uint64_t seed)
    : seed_(seed),
      clock_(startOfTime()),
      database_(content()),
      rendezvousPort_(DatagramHost("127.0.0.1", 0, 1).port()) {
    startServer();
    startClient();
}

/// The battle settings that a journey gave stay with its rig.
Rig::~Rig() {
    testSetting.reset();
}

void Rig::admin(const std::string& command) {
    if (!server_) throw Error("the server is stopped");
    server_->admin(clock_.now(), command);
}

Window& Rig::window() {
    if (!window_) window_ = std::make_unique<Window>(*engine_, WindowOptions{.offscreen = true});
    return *window_;
}

Window& Rig::showWindow() {
    window_.reset();
    window_ = std::make_unique<Window>(*engine_, WindowOptions{.title = "云舰群英"});
    return *window_;
}

void Rig::step() {
    clock_.advance(kStepSeconds);
    if (server_ && !frozen_) server_->poll(clock_.now());
    engine_->step();
    checkHealth();
}

void Rig::advance(double seconds) {
    for (auto frames = std::lround(seconds / kStepSeconds); frames > 0; --frames) step();
}

void Rig::checkHealth() {
    if (!engine_->errors().empty()) throw Error("trapped: {}", engine_->errors().front());
    if (timedOut_) throw Error("the wait for an answer to message {} timed out", numberOf(*timedOut_));
    const std::u32string& missing = engine_->assets().fonts().missing();
    if (!missing.empty()) throw Error("no glyph for {}", encodeUtf8(missing));
}

void Rig::stopServer() {
    server_.reset();
}

void Rig::startServer(bool admin) {
    stopServer();
    frozen_ = false;
    timeoutExpected_ = false;
    expectedTimeout_.reset();
    const server::ServerOptions options{.port = port_,
                                        .dataDir = dataDir() / "server",
                                        .admin = admin,
                                        .seed = seed_,
                                        .rendezvousPort = rendezvousPort_};
    server_ = std::make_unique<ServerProcess>(options, *database_, clock_.now());
    port_ = server_->port();
}

void Rig::logInElsewhere(const std::string& account) {
    constexpr double kRoundTripSeconds = 0.2;
    TcpStream stream("127.0.0.1", port_);
    const auto ask = [&](const Message& request) {
        stream.poll();
        stream.send(MsgPacker::pack(request));
        advance(kRoundTripSeconds);
        stream.poll();
        return MsgPacker::unpack(stream.nextFrame().value_or("")).value_or(Message(MsgID{}));
    };
    ask(msg::UserLogin{.account = account});
    const auto gateway = ask(msg::SelectServer{1, 1}).as<msg::GatewayInfo>();
    if (!gateway) throw Error("the server did not hand {} over", account);
    ask(msg::NoticeGateLogin{.roleId = gateway->roleId, .sessionID = gateway->sessionID});
}

MyApp& Rig::app() {
    MyApp* app = launcher_ ? launcher_->app() : nullptr;
    if (!app) throw Error("no game runs");
    return *app;
}

std::string Rig::sceneName() const {
    if (MyApp* app = launcher_ ? launcher_->app() : nullptr) return app->currname();
    return engine_->scene() ? engine_->scene()->name() : "";
}

SimulatedHost* Rig::phone() {
    return phone_ ? dynamic_cast<SimulatedHost*>(&engine_->host()) : nullptr;
}

void Rig::startClient() {
    engine_ = std::make_unique<Engine>(Files(defaultResourceDir(), dataDir() / "client"), clock_);
    if (phone_) engine_->setHost(std::make_unique<SimulatedHost>(*phone_));
    const auto watch = [this](MyApp& app) {
        app.session().onWaitTimeout([this](MsgID request) {
            if (timeoutsAllowed_) return;
            if (timeoutExpected_ && !expectedTimeout_) {
                expectedTimeout_ = request;
            } else {
                timedOut_ = request;
            }
        });
    };
    launcher_ =
        std::make_unique<Launcher>(LaunchOptions{.scenes = drivenScenes(),
                                                 .config = Config{.port = port_, .rendezvousPort = rendezvousPort_},
                                                 .seed = seed_,
                                                 .updates = updates_,
                                                 .content = database_,
                                                 .onStart = watch});
    launcher_->launch();
}

void Rig::becomePhone(ChannelBuild build, UpdateSource updates) {
    phone_ = std::move(build);
    updates_ = std::move(updates);
    stopClient();
    startClient();
}

void Rig::stopClient() {
    launcher_.reset();
    window_.reset();
    engine_.reset();
}

void Rig::restart() {
    stopClient();
    startServer();
    startClient();
}

}  // namespace ms
