#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/battle/Actor.h"
#include "engine/base/FunctionRef.h"

namespace ms::db {
struct BlastBox;
struct BulletRes;
struct BulletRow;
struct Holder;
}  // namespace ms::db

namespace ms::battle {

/// The layers of monsters and units, which most projectile queries walk.
inline constexpr Layers kUnitLayers{Layer::monster, Layer::summonbullet};
/// Clocks add up steps of 1/30 s, which fall a hair short of round numbers.
inline constexpr double kTimeSlack = 1e-9;

/// A projectile's picture or effect file, which all live in one folder.
std::string bulletPath(const std::string& file);
/// Into (-180, 180].
double wrapDegrees(double degrees);
/// Counter-clockwise from +x.
double headingTo(Vec2 from, Vec2 to);
/// Runs what loads a picture or an effect. One that is missing is reported, and the battle's frame goes on without
/// it: a frame cut short would skip the sweep, and spent projectiles would hit again.
void withResources(FunctionRef<void()> load);

/// A straight stretch of flight, from a point along a vector over a time.
struct Leg {
    Vec2 from;
    Vec2 travel;
    double duration = 0;
    double clock = 0;

    /// How much of the leg has passed, at most all; a leg of no duration is over at once.
    double fraction() const;
    Vec2 position() const { return from + travel * fraction(); }
    bool over() const;
};

/// The objects that a projectile has already damaged, by creation number, so that a dead object's successor at the
/// same address is not taken for it.
class HitRecord {
public:
    bool has(const Actor& object) const;
    void add(const Actor& object);
    bool empty() const { return hit_.empty(); }

private:
    std::vector<int> hit_;
};

/// Every projectile: builds its picture and shape from its rows, flies straight, and hits what its camp may hit.
///
/// The kinds replace `advance` (their motion) and `updatePlayerType` (their hit test). A frame is: `advance`, then,
/// while the projectile is on screen, the hit test and the rage decay. Spending a projectile marks it dead; the
/// battlefield removes it at the end of the frame, so the rest of that frame's hit test still runs.
class Bullet : public Actor {
    // What every frame reads, on a cache line of its own (see `Actor`).
    alignas(kCacheLine) Leg leg_;
    const db::BulletRow& row_;
    const db::Holder* holderData_ = nullptr;

public:
    Bullet(const db::BulletRow& row, Map& map, Camp camp);

    Layer layer() const override { return Layer::bullet; }
    void update(double dt) final;
    void die() override;

    /// Puts the centre at `at` and starts the flight, `duration` seconds long (the row's flight time by default).
    /// Directions are degrees counter-clockwise from +x.
    virtual void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt);

    /// Whether a projectile of this camp may hit the object at all.
    bool mayHit(const Actor& target) const;
    /// A monster or unit that `mayHit` and that this projectile has not damaged yet; never a ship.
    bool mayHitOnce(const Actor& target) const;

    /// Applies the buffs that exist; only rage changes a projectile.
    void addBuff(const std::vector<std::string>& codes);
    double rage() const { return rage_; }

    const db::BulletRow& row() const { return row_; }
    bool spent() const { return death.has_value(); }
    bool onScreen() const;

    /// Set by the factory once the projectile is placed.
    double damage = 0;
    /// The point and direction it was fired from and in.
    Vec2 goal;
    double goaldir = 0;
    /// Shown on the developer's overlay.
    double speedShown() const override;

    /// The developer's overlay: the kind's zone, then the shape.
    virtual void showData();

    /// Set by the factory: when spent, the projectile goes to the battlefield's `BulletPool` instead of away.
    bool reusable = false;
    /// Makes a projectile that the pool kept a new one for `side`, as it was just after it was built.
    void renew(Camp side);

protected:
    /// The motion of one frame; the plain kind follows its leg and is spent at its end.
    virtual void advance(double dt);
    /// The hit test of every camp; the plain kind hits the ships it may, then the first monster or unit.
    virtual void updatePlayerType(double dt);

    void spend() { death = Death::removed; }
    /// What a hit of the kind's own deals: its damage and its rage.
    double hitDamage() const { return damage + rage_; }
    /// Moves the centre and forgets the cached shape.
    void placeAt(Vec2 at);
    /// Turns the picture to point along a direction.
    void pointAlong(double direction);
    /// Starts a leg from the centre along a direction.
    void startLeg(Vec2 from, double direction, double speed, double duration);
    void followLeg(double dt);
    Leg& leg() { return leg_; }
    const Leg& leg() const { return leg_; }

    Actor* playerShip() const;
    Actor* opponentShip() const;
    /// The ship that this camp may hit on the player's side and on the opponent's, when it overlaps.
    Actor* touchedPlayerShip() const;
    Actor* touchedOpponentShip() const;
    /// Each of those two ships that the projectile has not damaged yet, player's first.
    void forFreshShips(FunctionRef<void(Actor&)> hit);

    /// Hands a hit to a monster or unit; `camp` and `stun` as the kind carries them.
    void strike(Actor& target, double dmg, bool withCamp = true, bool withStun = true);
    void strikeShip(Actor& ship, double dmg);

    /// The hit sound, then the hit effect where the two shapes touch (or at the centre, without a target).
    void hitEffect(Actor* target);
    void buildHitSound() const;
    virtual void buildHitEffect(const std::string& file, Vec2 at, Actor* target);
    /// Damages each object in the square once, with no rage; true when it reached one.
    bool rangDamage(const db::BlastBox& box);
    /// The square's centre and size in battlefield coordinates.
    ShapeBox blastZone(const db::BlastBox& box) const;
    /// Plays a projectile's effect once at a battlefield point; an empty name plays nothing.
    void playAt(const std::string& file, Vec2 at);
    /// The same at the projectile's centre plus an offset, where an explosion shows.
    void playAtCentre(const std::string& file, Vec2 offset);
    /// Draws a translucent red zone centred at a point of the projectile's own space.
    void drawZone(Vec2 center, const std::vector<double>& range);

    HitRecord hitobj;

private:
    Bullet(const db::BulletRow& row, const db::BulletRes& res, Map& map, Camp camp);
    void updateMonsterType();
    void decayRage(double dt);
    void setContainer();
    void playPicture(const db::BulletRes& res);

    double rage_ = 0;
    double decayClock_ = 0;
    double rageStep_ = 0;
};

}  // namespace ms::battle
