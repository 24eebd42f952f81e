#pragma once

#include <optional>
#include <string>

#include "app/core/GameScene.h"
#include "app/net/messages/Records.h"
#include "engine/nodes/Label.h"

namespace ms {

class Button;
class Control;
class Countdown;
class NumberLabel;

/// The arena lobby: the player's rank, power and tokens, a row of opponents from the ladder, today's challenges, the
/// wait before the next one and the countdown to the ranking reward. Every rule is the server's: the lobby shows what
/// it sent, lets a challenge through only with a challenge left and no wait, and offers to pay where it must.
///
/// It is entered on the acknowledgement of `ENTRY_ARENA_SCENE_MESSAGE`, whose data the application object keeps in
/// `User::arenaData`, and built anew on every entry.
class UnparalleledReadyScene final : public GameScene {
public:
    static constexpr const char* kName = "UnparalleledReadyScene";
    static constexpr int kBeacon = 16;
    static constexpr int kDailyChallenges = 5;

    explicit UnparalleledReadyScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void newbieShow() override;

    /// A card's challenge button.
    void dekaronHero(const std::string& roleId);
    /// A card or a ranking row was tapped: the lineup of that player.
    void lookUp(const ArenaPlayer& entry);
    /// A lineup reply, whichever tap asked for it.
    void showLineup(const std::string& friendId);
    /// Into the fight: after a challenge, and when a live match is ready to start.
    void intoBattlefield();

private:
    const ArenaLobby& lobby() const;

    // Layout.
    void buildPanel();
    void buildDataStrip();
    void buildButtons();
    void initData();
    void initPlayer();

    // Data strip.
    void updateRanking();
    void updateFighting();
    void updateReggie();
    void updateTimes();

    // Challenges, cooldown and purchases.
    void initDekaronTime();
    /// One second of the wait: the ticker's, and one at once on entry and after a reset.
    void updateDekaronTime();
    void hideCooldown();
    void offerReset();
    void offerPurchase();
    void onCost(int cost, std::function<void()> action);
    void resetCooldown();
    void buyChallenges();

    // The ranking reward.
    /// The countdown of so many seconds, or at zero the chest.
    void initRewardBox(int waiting);
    void claimReward();
    void getBox(int gold, int diamonds, int tokens);

    // The lists.
    void openRanking();
    void openCombatLog();
    void showRedDot();
    void questionView();

    Handle<Node> panel_;
    Handle<Node> cards_;
    Handle<NumberLabel> rank_;
    Handle<NumberLabel> power_;
    Handle<NumberLabel> tokens_;
    Handle<Label> timesLabel_;
    Handle<Button> buyTimesBtn_;
    Handle<Node> cooldownBox_;
    Handle<Label> cooldown_;
    Handle<Button> cleanBtn_;
    Handle<Node> rewardBox_;
    Handle<Countdown> rewardTime_;
    Handle<Control> chest_;
    Handle<Button> logButton_;
    Handle<Node> ranking_;
    /// The ranking row last tapped while that list is open.
    std::optional<ArenaPlayer> rankingPick_;
    bool challenging_ = false;
};

}  // namespace ms
