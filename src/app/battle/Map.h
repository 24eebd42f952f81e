#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/battle/Actor.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleState.h"
#include "app/battle/EffectPool.h"
#include "app/battle/bullet/BulletPool.h"
#include "engine/base/FunctionRef.h"
#include "engine/scene/Handle.h"

namespace ms::battle {

class ActionQueue;
class BattleHost;
class Mother;
class OtherMother;

/// A visual that plays once: a skeleton (".xml") or a particle set.
struct EffectSpec {
    std::string file;
    std::optional<double> x;
    std::optional<double> y;
    /// Particle life variance.
    std::optional<double> life;
    /// Depth within the parent; above everything of the map when not given.
    std::optional<int> z;
    /// Runs when the effect is done (skeleton) or leaves the tree (particles).
    std::function<void()> callback;
};

using ActorCallback = FunctionRef<void(Actor&)>;
using ActorFilter = FunctionRef<bool(Actor&)>;

/// The battlefield: holds every combat object in its layers, runs their frame in a fixed order, and answers area
/// queries through a grid of 50-unit cells laid over the screen.
///
/// A frame updates the layers (the monster, unit and bullet layers sorted by depth first), re-registers the living in
/// the grid, and then removes the objects marked dead, calling their `die`. A query walks only the cells of its range
/// and stamps each object it examines, so that one spanning several cells is examined once. Queries never allocate.
class Map : public Node {
public:
    static constexpr double kGridSize = 50;

    explicit Map(BattleContext context, BattleRows rows = {});
    ~Map() override;

    const BattleContext& context() const { return context_; }
    /// A point of a node on the battlefield in battlefield coordinates. Unlike a trip through the screen, it does not
    /// move by a last bit while the battlefield shakes, which would let the looks decide the battle.
    Vec2 fieldPoint(const Node& node, Vec2 local) const;
    Random& random() const { return context_.random; }

    // Objects

    /// Adds an object that hangs elsewhere already (a gun on its ship, a ship put back after a revive).
    void addObj(Actor& object);
    /// Attaches the object to the battlefield and adds it.
    template <class T>
    T& addObj(std::unique_ptr<T> object) {
        T& added = adopt(std::move(object));
        addObj(static_cast<Actor&>(added));
        return added;
    }
    /// The live objects of a layer, in their present order. Entries may be empty once their node has gone.
    const std::vector<Handle<Actor>>& layer(Layer layer) const { return all_[index(layer)]; }
    /// Replaces a whole layer, as the battle scene does with the projectiles at the end of a battle.
    void clearLayer(Layer layer);

    /// One battle frame of the objects; nothing while paused.
    virtual void update(double dt);
    /// Pauses or resumes the battlefield and every object on it.
    void pause(bool paused);
    bool isPaused() const { return isPaused_; }
    /// Hostile monsters still on the field.
    int targetCount() const;

    /// Calls `call` on each object of the layers, layer by layer; `skipTimed` passes over timed objects (row type 8).
    void forEach(std::initializer_list<Layer> layers, bool skipTimed, ActorCallback call);
    /// Calls `call` on the weak points (row type 9 in the unit layer) of one camp.
    void foibleAttack(Camp camp, ActorCallback call);

    // Effects

    void addEffect(EffectSpec spec, Node* parent = nullptr);
    void addParticle(EffectSpec spec, Node* parent = nullptr);
    /// Coins are not combat objects; they ride on the battlefield.
    Node& addCoin(std::unique_ptr<Node> coin);
    BulletPool& bulletPool() { return bullets_; }

    // The grid

    void updateGrid(Actor& object);
    int getXIndex(double x) const;
    int getYIndex(double y) const;
    CellRange calcGridNum(const ShapeBox& size) const;
    CellRange calcGridNumWithRadius(const ShapeBox& size, double radius) const;
    int numX() const { return numX_; }
    int numY() const { return numY_; }
    /// The objects of the cell at a one-based column and row.
    std::size_t cellCount(int column, int row) const { return cells_[cellIndex(column, row)].size(); }
    /// Called by an object as it leaves a cell.
    void forget(int cell, Actor& object);

    // Queries: each reports the objects of the listed layers that the filter lets through and the shape test hits.

    /// Against the querier's own circle.
    void queryObject(Actor& querier, ActorCallback callback, Layers layers, ActorFilter filter = {});
    /// The same, stopping at the first report; true when there was one.
    bool queryObjectFirst(Actor& querier, ActorCallback callback, Layers layers, ActorFilter filter = {});
    /// Against a circle of `radius` around the querier's centre.
    void queryObjectWithRadius(Actor& querier, double radius, ActorCallback callback, Layers layers,
                               ActorFilter filter = {});
    /// Objects whose own shape meets the box; the querier only takes the stamp.
    void queryObjectWithRect(Actor& querier, const ShapeBox& rect, ActorCallback callback, Layers layers,
                             ActorFilter filter = {});

    // Links that the host sets right after making the battlefield.

    BattleHost* scene = nullptr;
    Handle<Mother> mother;
    Handle<OtherMother> otherMother;

    // The per-battle state, read by all; each record names its writer (BattleState.h).

    const BattleRows& rows() const { return rows_; }
    const db::StageBase* data() const { return rows_.data; }
    bool isEndless() const { return rows_.isEndless; }
    const BattleOutcome& outcome() const { return outcome_; }
    const WaveProgress& waves() const { return waves_; }
    const BattleTally& tally() const { return tally_; }
    const SweepBookkeeping& bookkeeping() const { return sweep_; }
    const PlayerModes& modes() const { return modes_; }
    const RushState& rush() const { return rush_; }
    const PvpSide& pvp() const { return pvp_; }
    ActionQueue* actions() const { return pvp_.actions; }

    // What the player switches on, set by the host.

    void setHiding(bool hidden) { modes_.ishiding = hidden; }
    void setAutoCombat(bool on) { modes_.isAutoCombat = on; }
    void setDoubleDrops(bool on) { modes_.drop2x = on; }

    // The rush, opened, started and ended by the host; the battlefield runs its clock.

    /// The stage's rush row, once the rush is open to the player.
    void openRush(const db::Sparta* row) { rush_.SpartaData = row; }
    /// Gathers energy for the rush, up to what the row asks for.
    void addRushEnergy(double amount);
    /// The rush begins, its clock from 0.
    virtual void startRush();
    /// The rush is over, its energy spent.
    virtual void endRush();

    // The end of the battle.

    /// 1 won, 0 lost.
    void settle(int clear) { outcome_.clear = clear; }
    /// The battle goes on after a revive.
    void reopen() { outcome_.clear.reset(); }
    /// A boss (not a break-in boss) died: no more waves of the script follow.
    void bossDied();
    /// Once won: whether every monster that the groups spawned was swept.
    void judgeBlame() { sweep_.Blame_All = waves_.monster_count == sweep_.Blame_Count ? 1 : 0; }

    // Earnings

    void addMoney(double amount) { tally_.money += amount; }
    /// A kill's score, doubled `batterNum` times.
    void addScore(double score);
    void countSurvivor() { ++tally_.friendlySurvivalNum; }
    /// Puts back what a battle had earned, as the test battle does when it starts over from a wave.
    void restoreTally(const BattleTally& tally) { tally_ = tally; }

    // A fight between two ships

    void setActions(ActionQueue* actions) { pvp_.actions = actions; }
    /// The live session names the skill bullet of the opponent's next gun shot; the gun takes it as it fires.
    void queueGunSkill(std::string code) { pvp_.pvpGunSkillCode = std::move(code); }
    std::string takeGunSkill() { return std::exchange(pvp_.pvpGunSkillCode, {}); }
    /// The number of the next skill pickup.
    int nextPickupNo() { return ++pvp_.suspeSkillNo; }

    // Calls that the director gives meaning; the arena battlefield keeps the defaults.

    virtual void addKilled(int count, bool friendly);
    virtual void killCount(int hitKind) { (void)hitKind; }
    virtual void containerKillCount(int hitKind) { (void)hitKind; }
    /// The pickup of the latest regular spawn, which every monster made until the next one carries too.
    virtual const SpawnPickup& currentPickup() const;
    /// Offered by the arena battlefield only.
    virtual void refreshMonster(Actor& monster) { (void)monster; }
    /// Offered by the arena battlefield only: spawns a ship's weak point of `camp` with its hit points.
    virtual void refreshMonster(const std::string& code, Vec2 at, Camp camp, double hp) {
        (void)code, (void)at, (void)camp, (void)hp;
    }

protected:
    static constexpr std::size_t index(Layer layer) { return static_cast<std::size_t>(layer); }

    /// The endless mode goes on after a boss: its death starts the next wave.
    void forgetBossDeath() { outcome_.boosDie = false; }

    // Written by the battlefield that derives: what it plays, its waves, its rush clock, its side of a fight.
    BattleRows rows_;
    WaveProgress waves_;
    RushState rush_;
    PvpSide pvp_;

private:
    template <class Test>
    bool walk(Actor& querier, const CellRange& range, Layers layers, ActorFilter filter, ActorCallback callback,
              bool firstOnly, Test test);
    std::size_t cellIndex(int column, int row) const {
        return static_cast<std::size_t>((row - 1) * numX_ + (column - 1));
    }
    void updateLayer(Layer layer, double dt);
    /// Returns the objects in their new order, for as long as nothing is removed for good.
    const std::vector<const Actor*>& sortByDepth(std::vector<Handle<Actor>>& objects) const;
    int zOrderOf(const Actor& object, int position) const;
    void sweep();

    struct CellEntry {
        Actor* object;
        Layer layer;
    };

    BattleContext context_;
    std::array<std::vector<Handle<Actor>>, kLayerCount> all_;
    int numX_;
    int numY_;
    std::vector<std::vector<CellEntry>> cells_;
    EffectPool effects_;
    bool isPaused_ = false;
    BattleOutcome outcome_;
    BattleTally tally_;
    SweepBookkeeping sweep_;
    PlayerModes modes_;
    /// Last, so that the projectiles kept there go while the cells are still whole.
    BulletPool bullets_;
};

}  // namespace ms::battle
