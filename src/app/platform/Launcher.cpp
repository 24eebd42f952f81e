#include "app/platform/Launcher.h"

#include "app/db/Database.h"
#include "app/net/messages/System.h"
#include "app/platform/SimulatedHost.h"
#include "app/platform/UpdateVersion.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

Launcher* current = nullptr;

Path storageOf(const Files& files) {
    return files.writablePath() / UpdateManager::kStorage;
}

bool isPhone() {
    return engine().host().platform() != Platform::desktop;
}

}  // namespace

Launcher::Launcher(LaunchOptions options) : options_(std::move(options)) {
    if (current) throw Error("the game is launched already");
    current = this;
}

Launcher::~Launcher() {
    pending_.cancel();
    app_.reset();
    current = nullptr;
}

Launcher& Launcher::running() {
    if (!current) throw Error("nothing launches the game");
    return *current;
}

void Launcher::launch(const std::string& firstScene) {
    // A start that fails is reported like any other error, and the start still fails.
    try {
        start(firstScene);
    } catch (const std::exception& error) {
        engine().reportError(error.what());
        throw;
    }
}

void Launcher::start(const std::string& firstScene) {
    firstScene_ = firstScene;
    if (!isPhone()) return restartApp();
    Files& files = engine().files();
    UpdateManager::recover(storageOf(files));
    files.prependSearchPath(storageOf(files) / "res");
    // The replacement picture is stored there, and no game runs yet to add it.
    files.appendSearchPath(files.writablePath());
    files.removeLocal(fmt::format("{}/res/{}", UpdateManager::kStorage, LocalManifest::kFile));
    showUpdate(true);
}

void Launcher::showUpdate(bool logo) {
    // Not at once: the caller may belong to the scene, or to the game, that this ends.
    pending_ = engine().after(0, [this, logo] {
        app_.reset();
        engine().replaceScene(std::make_unique<UpdateVersion>(*this, logo));
    });
}

void Launcher::startApp() {
    pending_ = engine().after(0, [this] { restartApp(); });
}

void Launcher::restartApp() {
    app_.reset();
    Files& files = engine().files();
    if (isPhone()) files.prependSearchPath(storageOf(files) / "src");
    // Pictures and the index of their sizes may have been replaced.
    engine().assets().reload();
    app_ = std::make_unique<MyApp>(options_.scenes, options_.config, options_.seed, content());
    if (auto* simulated = dynamic_cast<SimulatedHost*>(&engine().host())) {
        simulated->onPaid([this](int price) {
            if (app_) app_->send(msg::Administor{fmt::format("charge {}", price)});
        });
    }
    if (options_.onStart) options_.onStart(*app_);
    app_->run(firstScene_);
}

std::shared_ptr<const Database> Launcher::content() const {
    std::error_code error;
    const bool updated = isPhone() && std::filesystem::exists(storageOf(engine().files()) / "res", error);
    return updated ? nullptr : options_.content;
}

}  // namespace ms
