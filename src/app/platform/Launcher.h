#pragma once

#include "app/core/MyApp.h"
#include "app/platform/UpdateManager.h"

namespace ms {

/// What the game is started with, each time it is started.
struct LaunchOptions {
    SceneRegistry scenes;
    Config config;
    std::uint64_t seed = 0;
    UpdateSource updates;
    /// Used as long as no update is installed, to spare a load; loaded from the files otherwise.
    std::shared_ptr<const Database> content;
    /// Called on each new game before it runs.
    std::function<void(MyApp&)> onStart;
};

/// Starts the game the way the platform wants: a phone first brings its files up to date, a desktop starts at
/// once. After an update the game starts again with content and resources read anew from the updated files.
/// Make it after the engine; one exists at a time.
class Launcher {
public:
    explicit Launcher(LaunchOptions options);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    /// The one that runs, for the screens that hand over to the update.
    static Launcher& running();

    void launch(const std::string& firstScene = "LoginScene");
    /// Ends the game, if it runs, and shows the update scene; with `logo` it shows the logo first.
    void showUpdate(bool logo);
    /// Ends the game, if it runs, and starts it again on the files in force.
    void startApp();

    /// Null while the update scene runs.
    MyApp* app() const { return app_.get(); }
    const UpdateSource& updates() const { return options_.updates; }

private:
    void start(const std::string& firstScene);
    void restartApp();
    std::shared_ptr<const Database> content() const;

    LaunchOptions options_;
    std::string firstScene_;
    std::unique_ptr<MyApp> app_;
    Timer pending_;
};

}  // namespace ms
