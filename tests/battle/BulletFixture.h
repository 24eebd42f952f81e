/*
 * Provides a small battlefield on which projectile tests can predict every position and hit by
 * arithmetic. Target and Ship stand in for the actors that get hit: they write down their damage
 * and never die of it. BulletTest builds a map over an empty database, which a test fills with
 * rows before it fires. It then places actors, calls fire() and moves the map on with step(), and
 * reads the outcome from the recorded hits and from the counts of bullets, effects and sounds.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/battle/Map.h"
#include "app/battle/bullet/Bullet.h"
#include "app/battle/bullet/BulletFactory.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "app/user/User.h"
#include "engine/platform/Audio.h"
#include "support/EngineTest.h"

namespace ms::battle {

/// A monster or a unit that records the hits it takes.
class Target : public Actor {
public:
    Target(Layer layer, double radius) : Actor(shapeOf(radius)), layer_(layer) {}

    Layer layer() const override { return layer_; }
    using Actor::onDamage;
    // No health is taken off, so a target can stand any number of hits. The callback runs last and
    // sees the record with the new hit in it. The base's other overloads stay visible through the
    // using line above, as this override would hide them.
    void onDamage(const DamageInfo& damage, std::optional<int> killId) override {
        hits.push_back(damage.dmg);
        last = damage;
        lastKillId = killId;
        if (onHit) onHit(*this);
    }
    bool isRebound() const override { return rebound; }

    double taken() const {
        double sum = 0;
        for (double hit : hits) sum += hit;
        return sum;
    }

    std::vector<double> hits;
    DamageInfo last;
    std::optional<int> lastKillId;
    // May be left empty; it is called only when set.
    std::function<void(Target&)> onHit;
    bool rebound = false;

private:
    // Static, because it makes the base class's argument before the object itself exists.
    static ActorSpec shapeOf(double radius) {
        ActorSpec spec;
        spec.radius = radius;
        return spec;
    }
    Layer layer_;
};

/// A mothership: a box that aims where it is told and records the hull damage it takes.
class Ship : public Actor {
public:
    Ship(Layer layer, Size size) : Actor(shapeOf(size)), layer_(layer) {}

    Layer layer() const override { return layer_; }
    using Actor::isCollided;
    using Actor::onDamage;
    // Keeps the amount and ignores the place and the kind of damage. The empty result says that
    // the hull did not fall, so the ship stays in play throughout.
    std::optional<Death> onDamage(double damage, Vec2, HullDamage) override {
        hits.push_back(damage);
        return std::nullopt;
    }
    // A circle is tested by its centre and radius against the ship's box; any other shape is
    // tested box against box.
    bool isCollided(const Actor& other) const override {
        if (other.collisionType == CollisionType::circle)
            return collide::circleBox(other.shapeCenter(), collide::radiusOf(other), getSize());
        return collide::boxes(getSize(), other.getSize());
    }
    std::optional<Vec2> aimPoint() const override { return aim; }

    std::vector<double> hits;
    // Empty until a test sets it, which leaves the ship without an aim point.
    std::optional<Vec2> aim;

private:
    static ActorSpec shapeOf(Size size) {
        ActorSpec spec;
        spec.box = size;
        spec.noInGrid = true;
        return spec;
    }
    Layer layer_;
};

/// A battlefield with a few bullet rows of round numbers, and helpers to place targets and fire.
class BulletTest : public EngineTest {
protected:
    static constexpr double kStep = kStepSeconds;
    // effects() recognises an effect by this depth alone, so it has to match the depth at which
    // the battlefield adds them.
    static constexpr int kEffectZ = 9999;

    BulletTest() {
        db_.bulletRes.put("dot", db::BulletRes{.code = "dot", .collisionType = 0, .radius = 10});
        db_.bulletRes.put("bar", db::BulletRes{.code = "bar", .collisionType = 1, .width = 40, .height = 10});
        // Minimal effect files with a life of half a second, so that a row can name an effect
        // without the real art for it.
        for (const char* effect : {"boom", "spark", "zap"})
            write(std::string("actor/bullet/") + effect + ".plist",
                  "<plist><dict><key>texture</key><string>actor/actorc.png</string><key>duration</key><real>0</"
                  "real><key>lifespan</key><real>0.5</real></dict></plist>");
    }

    /// A row of a kind, flying at 300 px/s for 2 s with a circle of radius 10; `fill` sets the rest. Add every row
    /// before firing, since the table may move its rows as it grows.
    void addRow(const std::string& code, db::BulletKind kind = db::BulletKind::jichu,
                const std::function<void(db::BulletRow&)>& fill = {}) {
        // At 30 steps a second this row moves 10 px a step and lasts 60 steps, which keeps the
        // sums in the tests short.
        db::BulletRow row{.code = code, .type = kind, .res = "dot", .speed = 300, .effectTime = 2};
        // Runs after the defaults and before the row is stored, so it can override any of them,
        // the speed and the picture included.
        if (fill) fill(row);
        db_.bullets.put(code, row);
    }

    Target& place(Layer layer, Vec2 at, double radius = 20) {
        auto target = std::make_unique<Target>(layer, radius);
        // Centred, so the given point is the middle of the shape and distances can be worked out
        // from it. The map owns the target afterwards.
        target->setAnchor(anchor::center);
        target->setPosition(at);
        return map_.addObj(std::move(target));
    }
    Target& monster(Vec2 at, double radius = 20) { return place(Layer::monster, at, radius); }
    // A unit differs from a monster in its layer and in having a camp, the two things that the hit
    // filter tells them apart by.
    Target& unit(Vec2 at, Camp camp, double radius = 20) {
        Target& made = place(Layer::summonbullet, at, radius);
        made.camp = camp;
        return made;
    }
    Ship& ship(Layer layer, Vec2 at, Size size = {100, 100}) {
        auto made = std::make_unique<Ship>(layer, size);
        made->setAnchor(anchor::center);
        made->setPosition(at);
        return map_.addObj(std::move(made));
    }

    template <class Kind = Bullet>
    Kind& fire(const std::string& code, Vec2 at, double direction = 0, Camp camp = Camp::own, double atk = 100) {
        // Expects exactly one projectile of the wanted class. No projectile, several or another
        // class throws and fails the test at once, so fans and refused shots call the factory
        // directly.
        const std::vector<Actor*> made = BulletFactory::newBullet(code, {.atk = atk}, at, direction, &map_, camp);
        if (made.size() != 1) throw std::runtime_error("expected one projectile");
        return dynamic_cast<Kind&>(*made.front());
    }

    void step(int frames = 1) {
        // Moves the map alone by fixed steps; the engine's own clock stands still.
        for (int frame = 0; frame < frames; ++frame) map_.update(kStep);
    }

    /// One-shot effects on the battlefield, which all stand at the effects' depth.
    int effects() const {
        int shown = 0;
        for (const Node* child : map_.children())
            if (child->z() == kEffectZ) ++shown;
        return shown;
    }
    int sounds(const std::string& file) { return engine_.audio().timesPlayed("music/sound/fight/" + file); }

    std::size_t bullets() const {
        // Counts live handles and not the layer's length, because a projectile that has gone can
        // leave an empty handle behind.
        std::size_t live = 0;
        for (const auto& handle : map_.layer(Layer::bullet))
            if (handle) ++live;
        return live;
    }

    // Starts empty and comes before the map, which is built from it. Rows put in later still reach
    // the map, so its context refers to this object and does not hold a copy.
    Database db_;
    User user_;
    // A fixed seed makes each run draw the same numbers.
    Random random_{7};
    Map& map_ = scene_.add<Map>(BattleContext{db_, user_, random_});
};

}  // namespace ms::battle
