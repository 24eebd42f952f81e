/*
 * Runs the client and a server process together on a manual clock, one frame at a time. step is
 * where both meet: it moves the clock, polls the server, runs one engine frame and throws if
 * something went wrong, and the waits are built from it. The server starts before the client,
 * whose Config needs the server's port. With a server elsewhere the rig starts none, keeps to the
 * wall clock and sends administrator commands over the network.
 */
#include "drive/Rig.h"

#include <ctime>
#include <thread>

#include "app/battle/TestSetting.h"
#include "app/db/Database.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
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
    // tm counts months from 0 and years from 1900, so 2 is March. The -1 leaves it to mktime to
    // find out whether summer time applies.
    std::tm moment{.tm_hour = 10, .tm_mday = 10, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&moment));
}

/// Long enough for an answer from a busy server.
constexpr double kSideAnswerSeconds = 30;

/// An acknowledgement answers only the request that it names: the one of the gate login comes after the mail count,
/// and would otherwise be taken for the answer to the next request.
bool answers(const Message& message, const Message& request, MsgID awaited) {
    if (message.id() != awaited) return false;
    const auto result = message.as<msg::OperateResult>();
    // A message that is no OperateResult is matched by its id alone.
    return !result || result->wMsgID == request.id();
}

std::shared_ptr<const Database> content() {
    // Loaded once per process and shared by its rigs, which can only read it.
    static const auto database = std::make_shared<const Database>(Database::load(Files(defaultResourceDir(), {})));
    return database;
}

/// The login can be driven without the screens that it leads to: one that the game lacks is left blank.
SceneRegistry drivenScenes() {
    SceneRegistry scenes = gameScenes();
    for (const char* name : {"LoadingScene", "LoadingToScene"}) {
        // try_emplace leaves a scene that the game does have untouched.
        scenes.factories.try_emplace(name, MyApp::factoryOf<GameScene>(std::string(name)));
    }
    return scenes;
}

}  // namespace

// An own server gets a fixed starting time, so that runs begin alike; one elsewhere needs the real
// time. Port 0 lets the system pick a free rendezvous port, of which only the number is kept.
Rig::Rig(std::uint64_t seed, std::optional<ServerElsewhere> elsewhere)
    : seed_(seed),
      elsewhere_(elsewhere),
      wallStart_(std::chrono::steady_clock::now()),
      clock_(elsewhere ? SystemClock().now() : startOfTime()),
      clockStart_(clock_.now()),
      database_(content()),
      port_(elsewhere ? elsewhere->port : 0),
      rendezvousPort_(elsewhere ? elsewhere->rendezvousPort : DatagramHost("127.0.0.1", 0, 1).port()) {
    if (!elsewhere_) startServer();
    startClient();
}

/// The battle settings that a journey gave stay with its rig.
Rig::~Rig() {
    // testSetting lives outside the rig, so the next rig in this process would otherwise inherit
    // it.
    testSetting.reset();
}

void Rig::admin(const std::string& command) {
    if (elsewhere_) {
        // Before the login there is no session to carry the command, so it waits for beforeLogin.
        if (!loginBegun_) return beforeLogin_.push_back(command);
        return adminOverLink(command);
    }
    if (!server_) throw Error("the server is stopped");
    server_->admin(clock_.now(), command);
}

void Rig::beforeLogin(const std::string& account) {
    loginBegun_ = true;
    if (beforeLogin_.empty()) return;
    TcpStream stream("127.0.0.1", port_);
    logInOnSide(stream, account);
    // exchange empties the queue before the first command is sent, so none is given twice.
    for (const std::string& command : std::exchange(beforeLogin_, {})) adminOnSide(stream, command);
}

Window& Rig::window() {
    if (!window_) window_ = std::make_unique<Window>(*engine_, WindowOptions{.offscreen = true});
    return *window_;
}

Window& Rig::showWindow() {
    // Closed first, because the assignment alone would build the new window while the old one
    // still exists.
    window_.reset();
    window_ = std::make_unique<Window>(*engine_, WindowOptions{.title = "云舰群英"});
    return *window_;
}

// The clock moves first, so server and client see the same time in a frame. A frozen server is not
// polled, yet time goes on for the client.
void Rig::step() {
    clock_.advance(kStepSeconds);
    if (server_ && !frozen_) server_->poll(clock_.now());
    keepPace();
    engine_->step();
    checkHealth();
}

void Rig::keepPace() const {
    if (!elsewhere_) return;
    const std::chrono::duration<double> played(clock_.now() - clockStart_);
    // The moment is reckoned from the start and not from the last frame, so delays do not add up:
    // the frame at 2 seconds of play waits for wallStart_ plus 2 seconds, and not at all if that
    // has passed.
    std::this_thread::sleep_until(wallStart_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(played));
}

void Rig::advance(double seconds) {
    // Rounded to whole frames; less than half a frame runs none.
    for (auto frames = std::lround(seconds / kStepSeconds); frames > 0; --frames) step();
}

void Rig::checkHealth() {
    if (!engine_->errors().empty()) throw Error("trapped: {}", engine_->errors().front());
    // The callback in startClient only notes the timeout; it is thrown here, after the engine's
    // frame has ended.
    if (timedOut_) throw Error("the wait for an answer to message {} timed out", numberOf(*timedOut_));
    const std::u32string& missing = engine_->assets().fonts().missing();
    if (!missing.empty()) throw Error("no glyph for {}", encodeUtf8(missing));
}

void Rig::requireOwnServer() const {
    if (elsewhere_) throw Error("the server runs elsewhere");
}

void Rig::skip(double seconds) {
    requireOwnServer();
    clock_.advance(seconds);
}

void Rig::freezeServer() {
    requireOwnServer();
    frozen_ = true;
}

void Rig::stopServer() {
    requireOwnServer();
    server_.reset();
}

void Rig::startServer(bool admin) {
    // Refuses a server elsewhere, and ends the old process before a new one takes over its port
    // and data folder.
    stopServer();
    frozen_ = false;
    // An expected timeout belongs to the silence before this start, so the timeout condition no
    // longer holds afterwards.
    timeoutExpected_ = false;
    expectedTimeout_.reset();
    const server::ServerOptions options{.port = port_,
                                        .dataDir = dataDir() / "server",
                                        .admin = admin,
                                        .seed = seed_,
                                        .rendezvousPort = rendezvousPort_};
    server_ = std::make_unique<ServerProcess>(options, *database_, clock_.now());
    // The first start asks for port 0 and learns the real one here. Later starts ask for that same
    // port, so a running client can find the server again.
    port_ = server_->port();
}

void Rig::logInElsewhere(const std::string& account) {
    TcpStream stream("127.0.0.1", port_);
    logInOnSide(stream, account);
}

// Each request waits for its answer before the next goes out, as the gate login needs the role and
// session that GatewayInfo brings.
void Rig::logInOnSide(TcpStream& stream, const std::string& account) {
    ask(stream, msg::UserLogin{.account = account}, MsgID::SEND_SERVER_TABLE);
    const auto gateway = ask(stream, msg::SelectServer{1, 1}, MsgID::GATEWAY_INFO).as<msg::GatewayInfo>();
    if (!gateway || gateway->ret != msg::GatewayInfo::kSuccess) throw Error("the server did not hand {} over", account);
    ask(stream, msg::NoticeGateLogin{.roleId = gateway->roleId, .sessionID = gateway->sessionID},
        MsgID::SEND_MAIL_COUNTS);
}

/// Runs frames until the answer comes, leaving what else arrives unread.
Message Rig::ask(TcpStream& stream, const Message& request, MsgID awaited) {
    stream.poll();
    stream.send(MsgPacker::pack(request));
    // The wait is counted in frames, and each step lets the server work, so an own server can
    // answer meanwhile.
    for (auto frames = std::lround(kSideAnswerSeconds / kStepSeconds); frames > 0; --frames) {
        step();
        stream.poll();
        // Frames that do not match are dropped, and those behind the answer stay for the next ask.
        // That is why answers also compares the request's id.
        while (const auto frame = stream.nextFrame()) {
            const auto message = MsgPacker::unpack(*frame);
            if (message && answers(*message, request, awaited)) return *message;
        }
    }
    throw Error("no answer {} to message {}", numberOf(awaited), numberOf(request.id()));
}

void Rig::adminOnSide(TcpStream& stream, const std::string& command) {
    const auto answer = ask(stream, msg::Administor{command}, MsgID::OPERATE_RESULT).as<msg::OperateResult>();
    if (!answer || answer->byType != msg::OperateResult::kSuccess)
        throw Error("\"{}\" was refused: {}", command, answer ? answer->resMst.msg : "");
}

void Rig::adminOverLink(const std::string& command) {
    // Empty means no answer yet, otherwise it tells success or refusal. It is shared with the
    // callbacks because a late reply may come after this function has thrown.
    auto answer = std::make_shared<std::optional<bool>>();
    Node& owner = app().scene();
    app().send(msg::Administor{command}).onSuccess(owner, [answer] { *answer = true; }).onFailure(owner, [answer] {
        *answer = false;
    });
    for (auto frames = std::lround(kSideAnswerSeconds / kStepSeconds); frames > 0 && !*answer; --frames) step();
    if (!*answer) throw Error("\"{}\" had no answer", command);
    if (!**answer) throw Error("\"{}\" was refused", command);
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
    // The host is set before the launcher runs, so the game finds itself on a phone from its
    // start.
    if (phone_) engine_->setHost(std::make_unique<SimulatedHost>(*phone_));
    const auto watch = [this](MyApp& app) {
        app.session().onWaitTimeout([this](MsgID request) {
            if (timeoutsAllowed_) return;
            // Only the first timeout after the announcement is expected; a second one counts as a
            // failure.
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
    // Kept in the rig, so a later restart brings the client back as the same phone.
    phone_ = std::move(build);
    updates_ = std::move(updates);
    stopClient();
    startClient();
}

void Rig::stopClient() {
    // The window was built on the engine and the game runs on it, so the engine goes last.
    launcher_.reset();
    window_.reset();
    engine_.reset();
}

void Rig::restart() {
    stopClient();
    // The data folder outlives both sides, so they come back to what they had stored.
    if (!elsewhere_) startServer();
    startClient();
}

}  // namespace ms
