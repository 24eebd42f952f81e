#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/battle/BattleHost.h"
#include "app/core/GameScene.h"
#include "app/db/Reward.h"
#include "app/scenes/battle/BattleStart.h"
#include "app/scenes/battle/BattleTips.h"
#include "app/scenes/story/Drama.h"
#include "app/scenes/story/StoryQueue.h"
#include "app/user/User.h"
#include "engine/base/Random.h"

namespace ms {

namespace battle {
class Mother;
class Stage;
}  // namespace battle

namespace db {
struct NewbieTip;
struct Stage;
struct Story;
}  // namespace db

class BattleAim;
class BattleHud;
class BattlePause;
class GunSwapMenu;
class NewMonsterCards;
class ShipControls;
class SpartaPanel;
class StarBoard;
class TimedChests;

/// The scene of every PvE battle: campaign and elite stages, activity stages, the endless mode, a general's trial and
/// the scripted first battle. It owns the battlefield and the player's ship, draws the display, routes the player's
/// touches, and is the host that the battle reports to. It keeps the record the battle began with, so a push in
/// mid-battle changes neither the stage nor the lineup.
class StageScene final : public GameScene, public battle::BattleHost, public StoryHost {
public:
    static constexpr const char* kName = "StageScene";
    /// The scripted first battle.
    static constexpr int kFirstBattle = 10000000;

    explicit StageScene(MyApp& app, BattleStart start = {});
    ~StageScene() override;

    // The battle host.
    Node& node() override;
    void updateMoney() override;
    void updateHP() override;
    void updateScore() override;
    void updateEnergy(double amount, std::optional<Vec2> from) override;
    void dramaShow() override;
    void newbieShow() override;
    void updateTimeline() override;
    void judgeNewMonsterShow() override;
    void pause(int mode) override;
    void resume() override;
    void returnFightScenes() override;
    void refreshCrash() override;
    void isCanEmploy() override;
    void useDiamond(int type) override;
    void useCollideCounts() override;
    bool hasDrama() const override { return story_ && !story_->empty(); }
    std::string hostName() const override { return name(); }
    void skipStories() override { switchStoriesOff(app_); }

    // The scene.
    void onRecv(const Message& message) override;
    void onOperateResult(const msg::OperateResult& result, int tag) override;
    std::string sceneType() const override;
    bool inBattle() const override { return true; }
    void resumeAfterNewbie() override { resume(); }

    battle::Stage& map() { return *map_; }
    const StarBoard* stars() const { return stars_.get(); }
    bool isWin() const { return isWin_; }

private:
    enum class Mode { campaign, firstBattle, activity, endless, trial };

    // Set-up.
    void buildStage();
    void buildShip();
    void buildControls();
    void buildDrops();
    void onTransitionFinished() override;
    void onExit() override;
    void start();

    // The frame.
    void update(double dt);
    bool friendlyLossDefeat();
    void hitFlash();
    void freeze(bool paused);
    void changeGun(Vec2 at);
    void dimBattlefield(bool on);

    // Double drop and revive.
    void decideDoubleDrop();
    void onDrop2();
    void startAfter(double seconds);
    void onStageEnd(int result);
    void offerRevive();
    void retry();
    void onRetry();
    void useProp(int kind);

    // The end.
    void victory();
    void win();
    void lose();
    void defeat();
    void isTestHero();
    void endlessFinish(bool quit);
    void quitFromPause();
    void restoreFirstBattleRecord();
    void ram();
    bool mayRam() const;

    // Rush, story, tutorial, new monsters.
    void spartaTapped();
    void spartaPattern();
    void loadSpartaBg();
    void showDrama(const db::Story& row);
    void newbietipsShow();

    bool storyAllowed() const;
    /// The rush goes by the stage that opens it alone.
    bool rushOpen() const;
    const db::Stage* stageRow() const;
    const User& liveUser() const;

    BattleStart start_;
    /// The record the battle began with: mid-battle pushes change the application's, not this one.
    const User user_;
    Mode mode_;
    Random random_;
    battle::Stage* map_ = nullptr;
    Handle<Node> widgets_;
    Handle<BattleHud> hud_;
    Handle<BattleAim> aim_;
    Handle<GunSwapMenu> gunUI_;
    Handle<ShipControls> controls_;
    Handle<StarBoard> stars_;
    Handle<SpartaPanel> sparta_;
    Handle<Node> dimmer_;
    Handle<Node> hitFlash_;
    std::unique_ptr<BattlePause> pause_;
    std::unique_ptr<TimedChests> timeChests_;
    std::vector<std::vector<Reward>> chests_;
    std::unique_ptr<NewMonsterCards> cards_;
    std::optional<StoryQueue> story_;
    BattleTips tips_;
    TaskId frame_{};
    bool running_ = false;
    /// The frame stopped on the map's result: a resume leaves it stopped, and only a revive lets it run again, or
    /// a fall that is paused and resumed would be offered its revive twice.
    bool frameHeld_ = false;
    bool isWin_ = false;
    bool isLose_ = false;
    bool isEndLose_ = false;
    bool isSparta_ = false;
    bool ended_ = false;
    double volume_ = 1;
};

}  // namespace ms
