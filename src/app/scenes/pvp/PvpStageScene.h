#pragma once

#include <memory>
#include <optional>

#include "app/battle/BattleHost.h"
#include "app/core/GameScene.h"
#include "app/scenes/pvp/DuelRoute.h"
#include "app/user/User.h"
#include "engine/base/Random.h"

namespace ms {

namespace battle {
class OpponentDriver;
class PvpStage;
}  // namespace battle

namespace db {
struct DuelRules;
}

class BattleAim;
class BattlePause;
class GunSwapMenu;
class PvpHud;
class PvpResultPopup;

/// How a fight between two motherships ended, from the player's side.
enum class DuelResult { win = 1, loss = 2, draw = 3 };

/// When the clock runs out, the ship with more hull left wins.
constexpr DuelResult byHulls(double own, double other) {
    return own > other ? DuelResult::win : own < other ? DuelResult::loss : DuelResult::draw;
}

/// The arena and the live match fight on the arena's rules; an expedition fight on its stage's, against a guard who
/// wins when he holds out, and it may be paused and given up.
enum class DuelMode { arena, expedition };

/// The fight of the player's mothership against another player's: the player's ship on the left, the opponent's
/// mirrored on the right, neutral monsters in mid-field, and a clock. The player aims by hand or automatically and
/// swaps generals onto the main gun; the opponent is moved by an `OpponentDriver`, the local logic unless a live match
/// hands in its own. The fight ends once, when a ship falls or the clock runs out; its `DuelRoute` reports it, and the
/// result popup leads back.
class PvpStageScene final : public GameScene, public battle::BattleHost {
public:
    static constexpr const char* kName = "PvpStageScene";
    static constexpr const char* kExpedition = "PvpStageScene:expedition";
    static constexpr int kBeacon = 17;

    explicit PvpStageScene(MyApp& app, DuelMode mode = DuelMode::arena,
                           std::unique_ptr<DuelRoute> route = arenaRoute());
    ~PvpStageScene() override;

    // The battle host. The story, money and shield displays of a PvE battle stay the base's silent defaults.
    Node& node() override;
    void updateHP() override;
    void updateHpOther() override;
    std::optional<battle::DuelFactors> basedata() const override;

    /// Moves the opponent's ship from now on. Against a connected player (a recorded `otherUser` of user type 0)
    /// there is no local logic and the fight waits for `start`, which the live match calls when the clocks agree.
    void setOpponent(std::unique_ptr<battle::OpponentDriver> driver);
    /// Begins the fight: the clock, the frame and the waves. Once.
    void start();

    /// Decides the fight; the first decision stands.
    void decide(DuelResult result);
    /// A link that broke with its verdict to follow: the fight stops at once and shows its end, undecided.
    void breakOff();
    /// The verdict of a fight: reported at once after `breakOff`, else as `decide`.
    void judge(DuelResult result);

    // What the route calls.
    /// The server's verdict and what the fight earned: shows the result popup.
    void settle(DuelResult verdict, int gold, int tokens);
    void setRanking(int rank) { ranking_ = rank; }

    DuelMode mode() const { return mode_; }
    bool inBattle() const override { return true; }
    battle::PvpStage& map() { return *map_; }
    /// Absent until the fight starts.
    std::optional<double> timeLeft() const { return time_; }
    std::optional<DuelResult> result() const { return state_; }

private:
    // Set-up.
    void buildShips();
    void buildControls();
    /// The field darkens behind the open gun-swap menu.
    void dimField(bool on);
    void onTransitionFinished() override;

    // The frame.
    void update(double dt);
    std::optional<DuelResult> fallen() const;
    void countDown(double dt);
    Vec2 idleTarget();
    void freeze(bool paused);

    // The end.
    void timeUp();
    void stopFight(DuelResult result);
    /// The field and both ships stand still.
    void halt();
    void showEnd();
    void giveUp();
    void continueOn();
    std::optional<std::pair<ArenaPlayer, ArenaPlayer>> rankSwap() const;

    DuelMode mode_;
    std::unique_ptr<DuelRoute> route_;
    /// The record the fight began with.
    const User user_;
    Random random_;
    const db::DuelRules* basedata_ = nullptr;
    /// The expedition stage's ship skills; the arena's come with its event.
    std::string propTask_;
    battle::PvpStage* map_ = nullptr;
    std::unique_ptr<battle::OpponentDriver> opponent_;
    std::unique_ptr<BattlePause> pause_;
    Handle<Node> widgets_;
    Handle<PvpHud> hud_;
    Handle<BattleAim> aim_;
    Handle<GunSwapMenu> gunUI_;
    Handle<Node> dimmer_;
    Handle<PvpResultPopup> popup_;
    TaskId frame_{};
    bool holdStart_ = false;
    bool frozen_ = false;
    std::optional<double> time_;
    std::optional<DuelResult> state_;
    bool reported_ = false;
    bool brokenOff_ = false;
    bool shownSwap_ = false;
    std::optional<int> ranking_;
    int goldNum_ = 0;
    int mengJiangNum_ = 0;
};

}  // namespace ms
