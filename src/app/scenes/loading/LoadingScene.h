#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/battle/stage/WaveResources.h"
#include "app/core/GameScene.h"
#include "app/scenes/battle/BattleStart.h"

namespace ms {

struct User;
class Random;

/// The screen between the one that starts a fight and the fight: it empties the caches, gathers what the battle
/// needs at its start (the fixed effects, the ship, the lineup with its bullets and skills, the first wave), loads it
/// one item a frame behind an animation and a tip, and then enters the battle.
class LoadingScene : public GameScene {
public:
    static constexpr const char* kName = "LoadingScene";
    /// The name under which it leads into an endless run.
    static constexpr const char* kEndless = "LoadingScene:endless";
    static constexpr double kEnterDelay = 0.1;

    explicit LoadingScene(MyApp& app, BattleStart start = {});
    bool exitsOnBackKey() const override { return true; }

    /// Everything a PvE battle of this record needs before its first wave; for the endless mode also the first wave,
    /// drawn here so that the battle starts with what was loaded.
    static battle::ResourceSets collect(const Database& database, const User& user, BattleStart& start, Random& random);
    bool inBattle() const override { return true; }

protected:
    /// Enters the battle. A derived loading screen may enter another.
    virtual void changeScene();
    const BattleStart& start() const { return start_; }

private:
    void onTransitionFinished() override;
    /// The console line on what the caches hold and the memory in use, once they are cleared.
    void logCacheAndMemory();
    void showLoadingInfo();
    void loadStep();
    void skeletonLoaded();

    BattleStart start_;
    std::vector<std::string> skeletons_;
    std::vector<std::string> sounds_;
    std::vector<std::string> particles_;
    /// The next skeleton to load, and how many have loaded.
    std::size_t loadCount_ = 0;
    std::size_t iResSyncCount_ = 0;
    TaskId loading_{};
    bool entering_ = false;
};

}  // namespace ms
