#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/battle/BattleHost.h"
#include "app/core/GameScene.h"
#include "app/scenes/battle/BattleTips.h"
#include "app/scenes/story/Drama.h"
#include "app/scenes/story/StoryQueue.h"
#include "app/user/User.h"
#include "engine/base/Random.h"

namespace ms {

namespace battle {
class Stage;
}

namespace db {
struct NewbieTip;
struct Stage;
struct Story;
}  // namespace db

class BattleAim;
class BattleHud;
class BattlePause;
class GunSwapMenu;
class ModalLayer;
class NewMonsterCards;
class ShipControls;
class SpartaPanel;
class TestStarBoard;
class TimedChests;

/// The developer's test battle: the campaign stage of the test record, played with the battle's own display, aiming,
/// swap menu, rush, story and pause, its own star rules and chests, and a plain ending. It reports nothing to the
/// server but its diamond purchases, and always returns to the test menu. A revive builds a new battlefield at the
/// wave where the ship fell.
class TestStageScene final : public GameScene, public battle::BattleHost, public StoryHost {
public:
    /// The battle scene's name, which the star texts, the tutorial and the story test for.
    static constexpr const char* kName = "StageScene";
    /// How long the battlefield runs on after its outcome, outside the rush.
    static constexpr double kEndDelay = 3;

    explicit TestStageScene(MyApp& app);
    ~TestStageScene() override;
    bool exitsOnBackKey() const override { return true; }

    // The battle host.
    Node& node() override;
    void updateMoney() override;
    void updateHP() override;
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
    bool hasDrama() const override { return story_ && !story_->empty(); }
    std::string hostName() const override { return name(); }
    void skipStories() override { switchStoriesOff(app_); }

    // The scene.
    void onRecv(const Message& message) override;
    void resumeAfterNewbie() override { resume(); }

    battle::Stage& map() { return *map_; }
    const TestStarBoard* stars() const { return stars_.get(); }
    bool running() const { return running_; }

private:
    // Set-up.
    battle::Stage& buildStage(int playedWaves);
    void buildShip(bool fullCharge, Vec2 at);
    void buildAim();
    void buildGunMenu();
    void buildControls();
    void onTransitionFinished() override;
    void onExit() override;
    void start();

    // The frame.
    void update(double dt);
    void freeze(bool paused);
    bool mayRam() const;
    void ram();
    void controlBtnShow();

    // The rush, the story and the tutorial.
    void spartaTapped();
    void spartaPattern();
    void loadSpartaBg();
    void showDrama(const db::Story& row);
    void newbietipsShow();

    // Double drops, the end and the revive.
    void onDrop2();
    void onStageEnd(int result);
    void offerRevive(int price);
    void retry();
    void onRetry();
    void win();
    void lose();
    void leave();

    const db::Stage& stageRow() const;

    /// The record at the set-up: the battle reads this one, whatever arrives meanwhile.
    const User user_;
    Random random_;
    battle::Stage* map_ = nullptr;
    Handle<Node> widgets_;
    Handle<BattleHud> hud_;
    Handle<BattleAim> aim_;
    Handle<GunSwapMenu> gunUI_;
    Handle<ShipControls> controls_;
    Handle<TestStarBoard> stars_;
    Handle<SpartaPanel> sparta_;
    Handle<ModalLayer> spartaLayer_;
    std::unique_ptr<BattlePause> pause_;
    std::unique_ptr<TimedChests> chests_;
    std::unique_ptr<NewMonsterCards> cards_;
    std::optional<StoryQueue> story_;
    BattleTips tips_;
    TaskId frame_{};
    /// Seconds since the battlefield's outcome, while it runs on.
    std::optional<double> endDelay_;
    bool running_ = false;
    bool isSparta_ = false;
    bool ended_ = false;
    double volume_ = 1;
};

}  // namespace ms
