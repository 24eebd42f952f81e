#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/battle/Actor.h"
#include "app/battle/BattleState.h"
#include "app/battle/monster/AttackTimer.h"
#include "app/battle/monster/ElementContainer.h"
#include "engine/scene/Handle.h"

namespace ms {
class Label;
class ProgressTimer;
}  // namespace ms

namespace ms::db {
struct Monster;
struct MonsterRes;
struct MonsterGroup;
struct PathGroup;
struct Path;
struct PathPoint;
struct Companion;
struct ShootAttack;
struct EffectLevels;
struct Buff;
enum class HpShare;
}  // namespace ms::db

namespace ms::battle {

class SkillPickup;

/// An enemy unit: it walks the paths of its group towards the mothership, attacks it with the modules of its row,
/// takes hits through its element container and, when it dies, pays by its death code.
///
/// Made with `newMonster`, which the caller adds to the battlefield. No monster owns another: a sub-monster holds its
/// parent by handle, and the battlefield sweeps both alike.
class Monster : public Actor {
public:
    /// Null when the code has no row; the caller adds the monster with `map.addObj`. `pickup` is the skill pickup
    /// that the spawn hands it; a monster that makes another hands on its own.
    static std::unique_ptr<Monster> newMonster(const std::string& code, Vec2 at, Map& map,
                                               const db::MonsterGroup* group = nullptr, const std::string& path = {},
                                               const SpawnPickup& pickup = {});

    /// `scaled` applies the stage's strength bands; summoned units are never scaled.
    Monster(const db::Monster& row, const db::MonsterRes* res, Map& field, bool scaled);
    ~Monster() override;

    Layer layer() const override { return Layer::monster; }
    void update(double dt) override;
    void die() override;
    void onDamage(const DamageInfo& damage, std::optional<int> killId = std::nullopt) override;
    using Actor::onDamage;

    /// The spawn number that matches the unit across a live match.
    void setNo(int no) { no_ = no; }
    int no() const { return no_; }

    /// Contact with the player's hull, reported by the mothership for each hostile unit that touches it. A ram
    /// instead deals `ramDamage` to the monster after `delay` seconds.
    void hitMother(bool ram, std::optional<double> ramDamage, double delay);
    /// The same against the opponent's mothership, when the field has one.
    void hitOtherMother(bool ram, std::optional<double> ramDamage, double delay);
    /// Set for units that auto-aim must pass over: their death costs the player hull.
    bool isRebound() const override;

    /// Ends the stay: the unit stops attacking and walks its run-away path.
    void leave();
    /// Area damage around the unit; what is left out comes from the row's death explosion.
    void isIntraArea(std::optional<double> radius, std::optional<double> unitDamage, std::optional<double> shipDamage,
                     bool noShip, std::optional<int> killId);
    /// Gains hit points up to the maximum.
    void heal(double amount);
    /// Walks straight to a point of the battlefield and stays there.
    void walkTo(Vec2 point) {
        target_ = point;
        isEndPath_ = false;
    }

    // Path walking.

    /// Picks the next path of the group; true when one was set up, false when there is none, and nothing when it
    /// handed over to another path or took to the air.
    std::optional<bool> nextPath();
    /// Steps to the next point of the current path; at its end, to the next path.
    std::optional<bool> setPath();
    /// One movement step towards the target.
    void setMonsterLocation(double dt);

    const db::Monster& row() const { return *row_; }
    const db::MonsterRes* res() const { return res_; }
    std::optional<int> rowType() const override;
    std::string_view rowCode() const override;
    const Actor* matrix() const override;
    double speedShown() const override { return ds; }
    double hpShown() const override { return hp; }
    double rowHpShown() const override { return maxHp; }

    bool isStunned() const { return stunned_; }
    bool isLeaving() const { return isleave_; }
    bool isCold() const { return container_.isCold(); }
    const ElementContainer& container() const { return container_; }
    /// The camp of the last hit, which a live match pays the kill to.
    std::optional<Camp> aggressor() const { return aggressor_; }
    std::optional<int> hitsId() const { return hitsId_; }
    Vec2 target() const { return target_; }
    /// Walking towards a point, rather than standing.
    bool walking() const { return !isEndPath_; }
    int pathIndex() const { return pathIndex_; }
    bool walkingBackward() const { return isOpenLoop_ && isbackPath_; }
    SkillPickup* pickup() const { return pickup_.get(); }
    /// The pickup that its spawn handed it, which it hands on to the monsters it makes.
    const SpawnPickup& spawnPickup() const { return spawnPickup_; }
    /// Whether each attack timer runs, for the shots, blows and animations by entry.
    bool hasShootTimer(std::size_t entry) const { return shootCd_.at(entry).has_value(); }
    bool hasFightTimer(std::size_t entry) const { return fightCd_.at(entry).has_value(); }

    double hp = 0;
    double maxHp = 0;
    /// Speed in pixels per second.
    double ds = 0;
    double damCoef = 1;
    double attackDamage = 0;
    double limitDamage = 0;
    double stun = 0;

    /// Set by the director on break-in monsters, whose boss ends no stage.
    bool isBarkInto = false;
    /// The strength that a unit's duel compares: the max-HP blow, or, for a row with a share of hit points, that
    /// share of them, which then stays the blow.
    double duelStrength();
    /// The mark of a side that loses a duel: automatic when its last hit was.
    Death duelDeath() const { return lastHitAutomatic_ ? Death::killedAutomatically : Death::killed; }

    /// The live match's peer reported this one dead, so it is not reported back.
    bool isSend = false;
    /// The arena field's respawn path and mirror mark.
    std::string pathRun;
    bool isMonsterVeer = false;

protected:
    struct Route {
        std::string pathEnter;
        std::string path;
        std::string pathRun;
    };

    /// What creation adds to construction, shared with the summoned units: place, pickup, companions, first path.
    /// Summoned units keep the spawn's pickup for what they make, but never make one themselves.
    void spawnSetup(Vec2 at, const SpawnPickup& pickup, bool withPickup);
    /// Makes this a sub-monster of `parent` by the parent's module entry.
    void adoptAsCompanion(Monster& parent, const db::Companion& companion, std::size_t module);
    /// Spawns one sub-monster and adds it to the battlefield; units spawn units.
    virtual Monster* createMonster(std::size_t module);
    void markSpawned(std::size_t module) { spawned_.at(module) = true; }
    virtual void onShoot(std::size_t entry);
    virtual void healthHp(std::size_t entry);
    virtual void onFight(std::size_t entry);
    /// The frame that units share; false when the unit left the screen and the rest of the frame is skipped.
    bool monsterFrame(double dt);

    const db::PathGroup* findPathGroup(const std::string& code) const;
    Actor* ownShip() const;
    Actor* otherShip() const;
    /// A point of the monster's own, in battlefield coordinates.
    Vec2 toMap(Vec2 local) const;
    /// Where the shots of an entry leave, in battlefield coordinates.
    Vec2 shotOrigin(const db::ShootAttack& entry) const;
    void hitSelf(double amount, std::optional<int> killId = std::nullopt);
    void updateTitle();

    Route route_;
    Vec2 target_;
    bool isEndPath_ = true;
    Handle<Monster> matrix_;
    std::optional<db::HpShare> hpShare_;
    Vec2 born_;
    bool lastHitAutomatic_ = false;

private:
    // Creation
    void setAnchorFromOffset();
    void makeBossBar();
    void spawnCompanionsAtBirth();

    // Walking
    const db::Path* currentPath() const;
    const db::PathPoint* currentPoint() const;
    void startVectorFlight(const db::PathGroup& group);
    void flyVector(double dt);
    void growBackFromZoom(const db::Path& zoomPath);
    void runGrowth(double dt);
    void followParent(double dt);
    void capSharedHp();
    bool offScreen() const;
    void turnToHeading(Vec2 step);

    // Attacks
    void attackCd();
    void runAttackTimers(double dt);
    void runCancelTimers(double dt);
    void addCancelModule(std::size_t entry);
    void countDownWindows(double dt);
    void pulseAuras(double dt);
    bool judgeIsBreak(std::optional<int> cancelIndex) const;
    void playAttackAnimation(std::size_t entry);
    void contact(Actor* ship, bool ram, std::optional<double> ramDamage, double delay);
    void takeContactResult(std::optional<Death> code);

    // Hits
    void updataHP();
    void applyBuff(const db::Buff& buff, double hitDamage);
    void applyContainerEvents(const ElementContainer::Events& events);
    void dropCoins(double amount, Vec2 at, bool asBoss = true);
    void hurtFlash();
    void spawnThresholdCompanions();
    void showElementEffects();
    void showLevels(std::vector<Handle<Node>>& shown, const db::EffectLevels& levels, int count);
    Node* keptEffect(const std::string& file, Vec2 at);
    void effShow(const std::vector<std::string>& files, Vec2 at);
    void removeElementEffects();

    // Death
    void reportDeath();
    void dieOnDamage();
    void bounce();
    void playBlastEffects(double& removeDelay);
    void payRewards(double& removeDelay);
    void bossDeath(double removeDelay);
    void sinkBoss(double removeDelay);
    void breakParentWindow();

    // Timers
    void runLifeTimer(double dt);
    void runStun(double dt);
    void runStay(double dt);
    void runDelayedSpawns(double dt);

    const db::Monster* row_;
    const db::MonsterRes* res_;
    int no_ = 0;
    bool isPercent_ = false;

    // Walking
    bool isPath_ = false;
    bool isleave_ = false;
    int pathType_ = 0;
    /// The path being walked, which a leave that finds no run-away path walks to its end.
    const db::Path* timeLine_ = nullptr;
    int pathIndex_ = 0;
    int sonPathIndex_ = 0;
    bool isOpenLoop_ = false;
    bool isbackPath_ = false;
    Vec2 origin_;
    Vec2 birth_;
    double initialV_ = 0;
    double stopTime_ = 0;
    std::optional<Vec2> normalize_;
    std::optional<Vec2> vectorPoint_;
    double vectorAcceleration_ = 0;
    struct Growth {
        double elapsed = 0;
        double duration = 0;
        double fromScale = 1;
        double fromGrey = 255;
    };
    std::optional<Growth> growth_;

    // Sub-monsters
    std::string pathD_;
    std::optional<std::size_t> module_;  ///< The parent's entry that spawns it again when it dies.
    double timingDelay_ = 0;
    std::vector<bool> spawned_;  ///< By `groupModule` entry.
    struct DelayedSpawn {
        std::size_t module;
        double left;
    };
    std::vector<DelayedSpawn> delayedSpawns_;

    // Attacks
    std::vector<std::optional<AttackTimer>> shootCd_;
    std::vector<std::optional<AttackTimer>> fightCd_;
    std::vector<std::optional<AttackTimer>> animationCd_;
    struct CancelTimer {
        AttackTimer timer;
        bool stopped = false;
    };
    std::vector<std::optional<CancelTimer>> cancelTimeCd_;
    struct CancelWindow {
        bool isBreak = false;
        double time = 0;
        std::optional<int> index;
    };
    std::vector<std::optional<CancelWindow>> cancelLast_;
    std::vector<double> buffFrequency_;
    std::optional<std::size_t> cancelEntry_;  ///< A weak part's entry in its parent's cancel list.

    // Hits
    ElementContainer container_;
    double pending_ = 0;
    bool autocoin_ = false;
    bool stunned_ = false;
    double hurting_ = 0;
    std::optional<Camp> aggressor_;
    std::optional<int> hitsId_;
    std::vector<Handle<Node>> iceEffects_;
    std::vector<Handle<Node>> armourEffects_;
    std::vector<Handle<Node>> rageEffects_;
    std::vector<Handle<Node>> voltageEffects_;

    // Timers
    std::optional<double> tm_;
    std::optional<double> dtm_;
    bool lifeExpired_ = false;
    Label* countdown_ = nullptr;

    // Widgets
    Node* hpBarBackground_ = nullptr;
    ProgressTimer* hpBar_ = nullptr;
    Handle<Node> bossBar_;
    Handle<ProgressTimer> bossProgress_;
    Handle<Label> bossTime_;
    Handle<SkillPickup> pickup_;
    SpawnPickup spawnPickup_;
    bool sinking_ = false;
};

}  // namespace ms::battle
