#pragma once

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "support/EngineTest.h"

namespace ms::battle {

/// A host that only counts what the battle tells it.
class CountingHost final : public BattleHost {
public:
    explicit CountingHost(Node& node) : node_(node) {}
    Node& node() override { return node_; }
    void updateMoney() override { ++moneyUpdates; }
    void updateScore() override { ++scoreUpdates; }
    void updateEnergy(double amount, std::optional<Vec2>) override { energy += amount; }
    void dramaShow() override { ++dramas; }
    std::optional<DuelFactors> basedata() const override { return factors; }

    int moneyUpdates = 0;
    int scoreUpdates = 0;
    int dramas = 0;
    double energy = 0;
    std::optional<DuelFactors> factors;

private:
    Node& node_;
};

/// A battlefield that remembers the kills it is told of.
class RecordingMap final : public Map {
public:
    using Map::Map;
    void killCount(int hitKind) override { kindsCounted.push_back(hitKind); }
    void play(const db::StageBase& stage) { rows_.data = &stage; }
    const SpawnPickup& currentPickup() const override { return pickup; }
    std::vector<int> kindsCounted;
    SpawnPickup pickup;
};

/// A hull that records the blows it takes and answers with a fixed death code.
class TestShip final : public Actor {
public:
    TestShip() : Actor(spec()) {}
    Layer layer() const override { return Layer::mother; }
    std::optional<Death> onDamage(double damage, Vec2, HullDamage kind) override {
        (kind == HullDamage::hp ? hpTaken : maxHpTaken) += damage;
        ++blows;
        return answer;
    }
    using Actor::onDamage;
    std::optional<Vec2> aimPoint() const override { return aim; }

    std::optional<Vec2> aim;
    double hpTaken = 0;
    double maxHpTaken = 0;
    int blows = 0;
    std::optional<Death> answer = Death::spentOnShip;

private:
    static ActorSpec spec() {
        ActorSpec spec;
        spec.box = Size{200, 200};
        return spec;
    }
};

/// A battlefield on an empty scene, with content rows that each test writes for itself.
class MonsterTest : public EngineTest {
protected:
    static constexpr double kStep = 1.0 / 30;

    /// Write every row before making a monster: a later row may move the earlier ones, which monsters point to.
    db::Monster& monsterRow(const std::string& code, double hp = 100, double speed = 60) {
        db::Monster row;
        row.code = code;
        row.hp = hp;
        row.speed = speed;
        row.resCode = "round";
        db_.monsters.put(code, row);
        return const_cast<db::Monster&>(*db_.monsters.find(code));
    }

    db::PathGroup& pathGroup(const std::string& code, db::PathType type, std::vector<db::Path> paths) {
        db::PathGroup group;
        group.code = code;
        group.type = type;
        group.paths = std::move(paths);
        db_.pathGroup.put(code, group);
        return const_cast<db::PathGroup&>(*db_.pathGroup.find(code));
    }

    /// A relative path through these offsets.
    static db::Path relativePath(std::vector<Vec2> offsets) {
        db::Path path;
        path.relative = true;
        for (Vec2 offset : offsets) path.points.push_back({offset, 1, 0, 0});
        return path;
    }

    Monster& spawn(const std::string& code, Vec2 at, const std::string& path = {}) {
        auto monster = Monster::newMonster(code, at, map_, nullptr, path);
        EXPECT_NE(monster, nullptr);
        return map_.addObj(std::move(monster));
    }

    TestShip& addShip(Vec2 at) {
        auto ship = std::make_unique<TestShip>();
        ship->setAnchor(anchor::center);
        ship->setPosition(at);
        return map_.addObj(std::move(ship));
    }

    /// Battle frames, with the engine's timers and actions in step.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            map_.update(kStep);
            engine_.step();
        }
    }

    /// Runs frames until the monster is marked, and gives the mark; none while it lives on. The battlefield removes
    /// the marked in the same frame, and the engine's frame destroys them, so read the mark in between.
    std::optional<Death> deathWithin(Monster& monster, int count) {
        for (int frame = 0; frame < count; ++frame) {
            map_.update(kStep);
            const std::optional<Death> mark = monster.death;
            engine_.step();
            if (mark) return mark;
        }
        return std::nullopt;
    }

    /// The objects of a layer that are still there.
    std::vector<Monster*> monstersIn(Layer layer) const {
        std::vector<Monster*> found;
        for (const auto& handle : map_.layer(layer))
            if (auto* monster = dynamic_cast<Monster*>(handle.get())) found.push_back(monster);
        return found;
    }

    static DamageInfo hit(double amount) {
        DamageInfo damage;
        damage.dmg = amount;
        return damage;
    }

    Database db_;
    User user_;
    Random random_{11};
    RecordingMap& map_ = scene_.add<RecordingMap>(BattleContext{db_, user_, random_});
    CountingHost host_{scene_};

    MonsterTest() {
        map_.scene = &host_;
        db::MonsterRes round;
        round.code = "round";
        round.collisionType = db::MonsterShape::circle;
        round.radius = 20;
        db_.monsterRes.put("round", round);
    }
};

}  // namespace ms::battle
