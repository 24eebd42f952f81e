/*
 * Provides the battlefield on which ship tests run: a host and a field that record calls, a target
 * that records hits, and in-memory tables with simple numbers. The ShipTest constructor fills the
 * tables and connects host, stage and field. A test then adjusts rows, builds a Loadout, puts
 * ships into the field with ship() or opponent(), and advances time with step() or frames().
 * Because the expected values in the tests are computed from these rows, changing a number here
 * changes results in many places.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/bullet/Bullet.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/user/User.h"
#include "support/EngineTest.h"

namespace ms::battle {

/// A host that records what the ship tells it.
class ShipHost final : public BattleHost {
public:
    explicit ShipHost(Node& node) : node_(node) {}
    Node& node() override { return node_; }
    void updateHP() override { ++hpUpdates; }
    void updateHpOther() override { ++otherHpUpdates; }
    void refreshCrash() override { ++ramsReady; }
    void useDiamond(int type) override { diamonds.push_back(type); }
    void useCollideCounts() override { ++freeRamsSpent; }
    // Stays empty unless a test assigns factors, so by default a ship gets no duel factors from
    // the host.
    std::optional<DuelFactors> basedata() const override { return factors; }

    // The two hull counters are separate so that a test can tell which side's bar was told to
    // refresh.
    int hpUpdates = 0;
    int otherHpUpdates = 0;
    int ramsReady = 0;
    int freeRamsSpent = 0;
    std::vector<int> diamonds;
    std::optional<DuelFactors> factors;

private:
    Node& node_;
};

/// A monster, unit or weak point that records the hits it takes.
class Dummy final : public Actor {
public:
    // The type is handed back by rowType(); left empty, the dummy reports no row type at all.
    Dummy(Layer layer, std::optional<int> type) : Actor(spec()), layer_(layer), type_(type) {}
    Layer layer() const override { return layer_; }
    std::optional<int> rowType() const override { return type_; }
    using Actor::onDamage;
    // The hit is only stored, so no amount of damage wears a dummy down, and tests can count hits
    // over many frames. The using line keeps the base class's other overloads visible, which this
    // override would otherwise hide.
    void onDamage(const DamageInfo& damage, std::optional<int>) override { hits.push_back(damage); }

    std::vector<DamageInfo> hits;

private:
    // Static because it runs as an argument to the base constructor, before any member of Dummy
    // exists.
    static ActorSpec spec() {
        ActorSpec spec;
        spec.radius = 20;
        return spec;
    }
    Layer layer_;
    std::optional<int> type_;
};

/// A battlefield that records the weak points it is asked to spawn.
class TestField final : public Map {
public:
    using Map::Map;
    using Map::refreshMonster;
    // Only the address is kept, so the stage must outlive its use by the field; the fixture passes
    // its own member.
    void play(const db::StageBase& stage) { rows_.data = &stage; }
    /// The side of a fight between ships, as the arena battlefield sets it up.
    PvpSide& side() { return pvp_; }
    // Replaces the real spawn, so no weak point enters the field. Both vectors grow together:
    // camps[i] is the side of spawns[i].
    void refreshMonster(const std::string& code, Vec2 at, Camp camp, double hp) override {
        spawns.push_back({{}, code, at, hp});
        camps.push_back(camp);
    }

    std::vector<WeakPointSpawn> spawns;
    std::vector<Camp> camps;
};

/// A battlefield with one ship type, a plain general, a charged general and round numbers throughout.
class ShipTest : public EngineTest {
protected:
    /// A step that adds up exactly, for counting frames of a fire cycle.
    static constexpr double kEighth = 0.125;

    // Runs before the body of each test, so a test can still replace or add rows, as long as it
    // does so before it builds the ship that should use them.
    ShipTest() {
        map_.scene = &host_;
        // The bullet rows below share this art row by name, which gives them a radius of 5.
        db_.bulletRes.put("dot", db::BulletRes{.code = "dot", .collisionType = 0, .radius = 5});
        for (const char* code : {"shot", "skill", "charged", "boosted", "burst", "missile"})
            db_.bullets.put(code, db::BulletRow{.code = code, .res = "dot", .speed = 10, .effectTime = 100});
        addGeneral("plain_101_1", "");
        addGeneral("charged_101_1", "charged_x");
        addGeneral("boost_101_1", "");
        // The key is the charge name given to the charged general above; the plain and boost
        // generals pass an empty one.
        db_.gunsStorage.put("charged_x", db::GunStorage{.code = "charged_x",
                                                        .bulletEnergy = 100,
                                                        .controlRecoverEnergy = 10,
                                                        .recoverEnergy = 20,
                                                        .layer = 2,
                                                        .bulletLimit = 3,
                                                        .xskillBullet = {"charged"},
                                                        .bulletTime = {0},
                                                        .xskillSpeed = 0.5,
                                                        .ratio = 1});
        db_.gunsStorage.put("boost_x_01",
                            db::GunStorage{.code = "boost_x_01", .xskillBullet = {"boosted"}, .ratio = 0.5});
        addShip();
        db_.motherShipSkill.put("World00", db::MotherShipSkill{.code = "World00",
                                                               .skillHurt = {1.5, 824, 10},
                                                               .skillDefense = {10, 0, 10},
                                                               .collide = {0.1, 824, 60}});
        db_.moneyData = std::make_shared<db::MoneyData>(db::MoneyData{.skillCollide = 30});
        // The worldcode matches the key of the skill row above, which is how the stage leads to
        // its skill numbers.
        stage_.worldcode = "World00";
        map_.play(stage_);
    }

    void addGeneral(const std::string& code, const std::string& charge) {
        db::Gun row;
        row.code = code;
        // Cuts the code at its last underscore: "plain_101_1" becomes "plain_101". A code without
        // one is kept whole, since substr then runs to the end.
        row.resCode = code.substr(0, code.rfind('_'));
        row.xskill = charge;
        row.atk = {64};
        row.atkSpeed = {0.5};
        // Each general's 100 is added to the hull, which is why a ship with one general has 1100
        // and with two 1200.
        row.defense = {100};
        row.recovery = {10};
        row.bullet = {"shot"};
        // The first entry is neutral for star 1, so base values come through unchanged; the second
        // raises attack by half and doubles recovery.
        row.starRadio = {db::Attributes{.atk = 1, .defense = 1, .recovery = 1},
                         db::Attributes{.atk = 1.5, .defense = 1, .recovery = 2}};
        row.addNature = {db::Attributes{}};
        db_.guns.put(code, row);
        db_.gunsRes.put(row.resCode, db::GunRes{.code = row.resCode, .res = "caocao", .res_xml = "caocao"});
    }

    void addShip() {
        db::MotherShip row;
        row.code = "mother_01";
        row.width = 300;
        row.height = 400;
        row.hpRec = 5;
        row.shipHp = {1000};
        row.spartaAttack = {10};
        row.spartaSpeed = {1};
        // These four codes must match the equipment rows added below, or the stations have no row
        // to draw on.
        row.equipMachinegun = "gun01";
        row.equipBattery = "pao01";
        row.equipCon = "zhukong01";
        row.equipRepair = "xiufu01";
        // Every bone gets the same name at the origin, so bones add no offset of their own.
        for (auto& bone : row.bones) bone = {"guajie", {0, 0}};
        row.res.body = "jd/body1/jd";
        row.res.gun = "jd3p/3p1/jd3p";
        row.res.p = db::LayeredArt{"jdp/p1/back/jdp_2", "jdp/p1/front/jdp", {}, {}};
        row.res.mc = db::LayeredArt{"mc/mc1/jd2_2.png", "mc/mc1/jd2.png", {}, {}};
        row.res.repair = db::LayeredArt{"rp/rp1/jd1_2.png", "rp/rp1/jd1.png", {}, {}};
        db_.motherShip.put(row.code, row);
        db_.motherShipEquip.put("zhukong01", db::MotherShipEquip{.code = "zhukong01", .tpye = 1, .shipCon = {0.2}});
        db_.motherShipEquip.put("xiufu01", db::MotherShipEquip{.code = "xiufu01", .tpye = 2, .hpRec = {40}});
        db::MotherShipEquip gun{.code = "gun01", .tpye = 3};
        // One entry is enough because loadout() sets every part to level 1; a test with a higher
        // level has to extend these lists.
        gun.gunPower = {30};
        gun.gunCd = {1};
        gun.gunBullet = {"burst"};
        db_.motherShipEquip.put("gun01", gun);
        db::MotherShipEquip battery{.code = "pao01", .tpye = 4};
        battery.shellPower = {90};
        battery.shellCd = {2};
        battery.shellBullet = {"missile"};
        db_.motherShipEquip.put("pao01", battery);
    }

    static Fighter fighter(const std::string& code, int star = 1) {
        Fighter general;
        general.id = code;
        general.star = star;
        return general;
    }

    /// A ship with these generals from seat 1 on and no station open.
    static Loadout loadout(const std::vector<std::string>& generals) {
        Loadout side;
        side.code = "mother_01";
        // An empty string leaves its seat free, so {"", "plain_101_1"} puts the general in seat 2.
        // The index goes straight into teams.values, so the list must not be longer than the
        // number of seats.
        for (std::size_t seat = 0; seat < generals.size(); ++seat)
            if (!generals[seat].empty()) side.teams.values[seat] = fighter(generals[seat]);
        for (MotherPart& part : side.base) part.lv = 1;
        side.position = {};
        return side;
    }

    // Takes the loadout by value, so the caller's own keeps its stations closed.
    static Loadout withStations(Loadout side) {
        side.position = kAllUnitsOpen;
        return side;
    }

    Mother& ship(const Loadout& side, bool fullCharge = false) {
        // The field takes ownership and hands back a reference, so a test must not use the ship
        // after the field has let go of it.
        Mother& made = map_.addObj(std::make_unique<Mother>(map_, side, true, fullCharge));
        // The field has to be told which actor is the player's ship; adding it to a layer is a
        // separate matter.
        map_.mother = made;
        return made;
    }

    OtherMother& opponent(const Loadout& side) {
        OtherMother& made = map_.addObj(std::make_unique<OtherMother>(map_, side, true));
        // Mirrors the ship so that it faces left, towards the player's side. With x running
        // backwards from 1450, its 300 units of width extend to the left of that point.
        made.setScale(Vec2{-1, 1});
        made.setPosition({1450, 0});
        // A second call redirects this pointer but does not take the earlier ship out of the
        // field.
        map_.otherMother = made;
        return made;
    }

    Dummy& dummy(Layer layer, Vec2 at, std::optional<int> type = {}) {
        auto made = std::make_unique<Dummy>(layer, type);
        // Centring makes the given point the middle of the dummy, so distances in tests are
        // measured from there.
        made->setAnchor(anchor::center);
        made->setPosition(at);
        return map_.addObj(std::move(made));
    }

    void step(int frames = 1, double dt = kStepSeconds) {
        // Only the field advances here; the engine's own timers and actions stand still, which is
        // what frames() is for.
        for (int frame = 0; frame < frames; ++frame) map_.update(dt);
    }

    /// Battle frames with the engine's timers and actions in step.
    void frames(int count) {
        // The field updates first in each round, so an engine action started during a battle frame
        // gets its first step in the same round.
        for (int frame = 0; frame < count; ++frame) {
            map_.update(kStepSeconds);
            engine_.step();
        }
    }

    std::vector<Bullet*> bullets() const {
        // Bullets already marked dead are included while the layer still holds them; other actors
        // in the layer are skipped by the cast.
        std::vector<Bullet*> found;
        for (const auto& handle : map_.layer(Layer::bullet))
            if (auto* bullet = dynamic_cast<Bullet*>(handle.get())) found.push_back(bullet);
        // The layer is in drawing order; tests read the order of firing.
        std::sort(found.begin(), found.end(),
                  [](const Bullet* a, const Bullet* b) { return a->actorIndex < b->actorIndex; });
        return found;
    }

    // Listed in the order of firing, taken over from bullets(), so a test can compare a whole
    // volley at once.
    std::vector<std::string> bulletCodes() const {
        std::vector<std::string> codes;
        for (const Bullet* bullet : bullets()) codes.push_back(bullet->row().code);
        return codes;
    }

    // Tables, user and random source must stay declared ahead of map_, whose initializer uses all
    // three; members are initialized in the order of declaration.
    Database db_;
    User user_;
    // A fixed seed gives the same draws on every run, though an extra draw anywhere shifts the
    // ones after it.
    Random random_{5};
    db::Stage stage_;
    TestField& map_ = scene_.add<TestField>(BattleContext{db_, user_, random_});
    ShipHost host_{scene_};
};

}  // namespace ms::battle
