#include "drive/Rig.h"

#include <ctime>

#include "app/db/Database.h"
#include "app/scenes/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fonts.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Window.h"
#include "server/Server.h"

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

}  // namespace

Rig::Rig(std::uint64_t seed) : seed_(seed), clock_(startOfTime()), database_(content()) {
    startServer();
    startClient();
}

Rig::~Rig() = default;

server::Server& Rig::server() {
    if (!server_) throw Error("the server is stopped");
    return *server_;
}

Window& Rig::window() {
    if (!window_) window_ = std::make_unique<Window>(*engine_, WindowOptions{.offscreen = true});
    return *window_;
}

void Rig::step() {
    clock_.advance(kStepSeconds);
    if (server_) server_->poll();
    engine_->step();
    checkHealth();
}

void Rig::advance(double seconds) {
    for (auto frames = std::lround(seconds / kStepSeconds); frames > 0; --frames) step();
}

void Rig::checkHealth() {
    if (!engine_->errors().empty()) throw Error("trapped: {}", engine_->errors().front());
    const std::u32string& missing = engine_->assets().fonts().missing();
    if (!missing.empty()) throw Error("no glyph for {}", encodeUtf8(missing));
}

void Rig::stopServer() {
    server_.reset();
}

void Rig::startServer() {
    stopServer();
    const server::ServerOptions options{.port = port_, .dataDir = dataDir() / "server", .admin = true, .seed = seed_};
    server_ = std::make_unique<server::Server>(options, *database_, clock_);
    port_ = server_->port();
}

void Rig::startClient() {
    engine_ = std::make_unique<Engine>(Files(defaultResourceDir(), dataDir() / "client"), clock_);
    app_ = std::make_unique<MyApp>(gameScenes(), Config{.port = port_}, seed_, database_);
    app_->run();
}

void Rig::stopClient() {
    app_.reset();
    window_.reset();
    engine_.reset();
}

void Rig::restart() {
    stopClient();
    startServer();
    startClient();
}

}  // namespace ms
