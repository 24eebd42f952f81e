#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/battle/Map.h"
#include "app/battle/stage/BreakIn.h"
#include "app/battle/stage/Timeline.h"
#include "app/battle/stage/WavePlayer.h"
#include "app/battle/stage/WavePreload.h"
#include "engine/Engine.h"

namespace ms::db {
struct Endless;
struct Wave;
struct MonsterGroup;
struct GuideLine;
}  // namespace ms::db

namespace ms {
enum class TouchPhase;
}

namespace ms::battle {

class Monster;

/// A kill counter that a star condition registered, by hit kind.
struct KillTally {
    int count = 0;
};

/// Fragments an endless run has earned, by material.
struct DebrisDrop {
    std::string code;
    int num = 0;
};

/// The battlefield of every PvE battle: it plays the waves of the stage's script (or, in the endless mode, waves drawn
/// from bands), spawns their groups on the wave clock, decides when a wave is over and when the battle is won, and
/// keeps the battle's counters. The host calls `update` every frame and ends the battle once `clear` is set.
///
/// The row comes from the battle's user record: the activity row while `isActivity` is set, else the campaign row of
/// the stage id (campaign, elite, first battle and trial), else the endless configuration.
class Stage : public Map {
public:
    /// `stageId` absent plays the endless mode. `firstWave` is the number of waves already played.
    Stage(BattleContext context, std::optional<int> stageId, int firstWave = 0, int debris = 0);
    ~Stage() override;

    void update(double dt) override;
    /// The waves counted as played already, as an endless run that starts further on, or a battle started over.
    void setWavesPlayed(int played) { waves_.currIndex = played; }
    /// Makes the wave clock run this many times as fast as the frames; 1 at the start.
    void setSpeed(double factor) { speedFactor_ = factor; }

    /// Starts the next wave; false when none is left.
    bool nextTimeLine();
    /// The warning of a wave kind, on the host.
    void CreateHint(int kind);
    void killCount(int hitKind) override;
    void containerKillCount(int hitKind) override;
    const SpawnPickup& currentPickup() const override { return player_.pickup(); }

    /// The activity swipe, for a host that forwards its touches; true claims a touch start.
    bool onTouch(TouchPhase phase, Vec2 at);
    /// One strike pass at a point.
    void upCollid(Vec2 at);
    /// The strike damage in use, which the player's record keeps after the battle.
    double attackValue() const { return attackValue_; }
    /// Strictly inside the object's box around its position.
    static bool isCollidedP(const Actor* object, Vec2 at);

    /// The rush begins: its clock from 0, on the rush row's scenery.
    void startRush() override;
    /// The rush is over: its energy is spent and the stage's own scenery is back.
    void endRush() override;

    /// Endless: the first wave, drawn by the loading screen, which loaded the skeletons of `loaded` for it.
    void startFromLoaded(const db::Wave* first, std::vector<std::string> loaded);
    /// A star condition counts the kills of a general's kind, or of an element container's.
    void watchGeneralKills(int kind) { generalsKill_[kind] = KillTally{}; }
    void watchContainerKills(int kind) { containerKill_[kind] = KillTally{}; }
    /// The player has seen the cards of the first entry of new monsters.
    void dismissMonsterHit();

    // What the host reads. The stage row is `data` (null in the endless mode, which has `endlessRow`).

    const db::Endless* endlessRow() const { return endlessRow_; }
    /// The script being played; null in the endless mode.
    const std::vector<db::Wave>* timeLines() const { return timeLines_; }
    /// The wave now running, its clocks and its groups; its clock runs at the speed factor.
    const WavePlayer& player() const { return player_; }
    /// How many times a next wave was asked for.
    int nextTimeCounts() const { return nextTimeCounts_; }
    const Timeline& times() const { return times_; }
    /// New-monster entries met so far, each a wave's codes.
    const std::vector<std::vector<int>>& monsterHitCode() const { return monsterHitCode_; }
    const std::map<int, KillTally>& generalsKill() const { return generalsKill_; }
    const std::map<int, KillTally>& containerKill() const { return containerKill_; }
    const std::vector<DebrisDrop>& dropArr() const { return dropArr_; }
    int debrisNum() const { return debrisNum_; }
    /// The background and the name of its layer list.
    const Node* bg() const { return bg_.get(); }
    const std::string& bgName() const { return bgName_; }

    /// The next wave's loading; a bench drives it alone, without the director.
    const WavePreload& preload() const { return preload_; }
    void stepPreload() { preload_.step(*this); }
    /// Loads `wave`'s resources afresh, as if none were loaded for the running wave.
    void reloadFor(const db::Wave* wave);

    /// Guide lines drawn and waiting for their missile.
    int pendingLines() const { return static_cast<int>(std::ranges::count(lines_, true, &PendingLine::drawn)); }

private:
    struct PendingLine {
        int id;
        const db::GuideLine* record;
        Handle<Node> line;
        Timer delay;
        bool drawn = false;
    };

    // Waves
    bool startWave(const db::Wave* wave);
    bool nextCampaignWave();
    bool nextEndlessWave();
    const db::Wave* scriptWave(int index) const;
    const db::Wave* drawFromBand(int band);
    void introduce(const db::Wave& wave);
    void spawnGroups();
    void spawnGroup(const db::MonsterGroup& group);
    void spawnBreakIn(double dt);
    Monster* spawnOne(const db::MonsterGroup& group, Vec2 at);
    void shrinkTaskBar();
    void storyHook();
    void endWave();
    void endEndlessWave();
    void win();

    // Endless
    void changeMap(const std::string& name);
    void showEndless();
    void showFriendAhead();
    void creditDebris(const db::Wave& wave);
    void endlessBossDeath();

    // Guide lines
    void runGuideLines();
    void CreateLine(const db::GuideLine& record);
    void drawLine(int id);
    void CreateMissile(int id);
    PendingLine* findLine(int id);

    void spartaCountdown();
    /// Puts another scenery under the battle, as the rush, its end and an endless wave do.
    void swapBackground(const std::string& name);
    void buildBackground(const std::string& name, int z);

    /// The background of the stage's own row, which the rush's end brings back.
    const std::string& ownBackground() const;

    const db::Endless* endlessRow_ = nullptr;
    const std::vector<db::Wave>* timeLines_ = nullptr;
    /// The wave fetched to follow the one now running.
    const db::Wave* nextWave_ = nullptr;
    int nextTimeCounts_ = 0;
    Timeline times_;
    std::vector<std::vector<int>> monsterHitCode_;
    std::map<int, KillTally> generalsKill_;
    std::map<int, KillTally> containerKill_;
    std::vector<DebrisDrop> dropArr_;
    int debrisNum_ = 0;
    /// Endless: the first wave, drawn by the loading screen, which puts its skeletons in `preload_.loaded`.
    const db::Wave* preLoadtimeLine_ = nullptr;
    Handle<Node> bg_;
    std::string bgName_;
    WavePreload preload_;
    BreakInRun breakIn_;
    /// The damage of one swipe strike; the row's `attack` replaces it at the first strike.
    double attackValue_;

    WavePlayer player_;
    int count_ = 0;
    std::deque<PendingLine> lines_;
    /// The groups that missiles walk, kept as long as the missiles may read them.
    std::deque<db::MonsterGroup> missileGroups_;
    /// Objects struck by the present contact of the swipe, by creation number.
    std::set<int> struck_;
    int nextLineId_ = 0;
    double speedFactor_ = 1;
};

}  // namespace ms::battle
