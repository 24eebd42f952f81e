/*
 * Summons units from hand-built bullet rows and checks their strength, place, walk, duels with
 * monsters and healing. Rows from summoning() and entry() go through summon() to
 * SummonBullet::sumonMonster, while the duel and healing tests create units directly with
 * newMonster and add them to the map themselves. Monster rows must be in the database before a
 * unit is made from them, and mode flags on the user switch between normal, expedition and arena
 * rules.
 */
#include "MonsterFixture.h"
#include "ShipFixture.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/db/BulletRows.h"

namespace ms::battle {
namespace {

class SummonTest : public MonsterTest {
protected:
    db::BulletRow summoning(std::vector<db::SummonedUnit> units) {
        db::BulletRow row;
        row.code = "call";
        row.type = db::BulletKind::zhaohuan;
        row.special.units = std::move(units);
        return row;
    }

    // The three coefficients differ in effect on purpose of the sums below: half the hit points,
    // double the attack and half the repair of the summoner's values.
    static db::SummonedUnit entry(Vec2 pos, std::optional<double> fixedXpos = std::nullopt) {
        db::SummonedUnit unit;
        unit.monsterCode = "archer";
        unit.pos = pos;
        unit.HPCoefficient = 0.5;
        unit.attackCoefficient = 2;
        unit.repairCoefficient = 0.5;
        unit.fixedXpos = fixedXpos;
        return unit;
    }

    SummonBullet& summon(const db::BulletRow& row, const BulletAttack& attack, Camp camp) {
        const std::vector<Actor*> units = SummonBullet::sumonMonster(row, attack, {0, 0}, map_, camp);
        // A wrong count is only recorded here; with an empty list at(0) then throws instead of
        // reading past the end.
        EXPECT_EQ(units.size(), 1u);
        return static_cast<SummonBullet&>(*units.at(0));
    }
};

TEST_F(SummonTest, AGunsSummonTakesItsSharesAndAnOpponentsIsMirrored) {
    monsterRow("archer", 100);
    const db::BulletRow row = summoning({entry({0, 550})});
    // The attack carries 50 damage, 1000 hit points and 20 repair. The unit gets 100 + 1000 × 0.5
    // = 600 hit points, 50 × 2 = 100 attack and 20 × 0.5 = 10 healing.
    SummonBullet& mine = summon(row, {50, 1000, 20}, Camp::own);
    EXPECT_DOUBLE_EQ(mine.hp, 600);
    EXPECT_DOUBLE_EQ(mine.maxHp, 600);
    EXPECT_DOUBLE_EQ(mine.shootAddAtk, 100);
    EXPECT_DOUBLE_EQ(mine.healthAdd, 10);
    EXPECT_TRUE(mine.isGunSkill);
    EXPECT_EQ(mine.layer(), Layer::summonbullet);

    SummonBullet& theirs = summon(row, {50}, Camp::opponent);
    // The place is mirrored across a width of 1280, so x 0 becomes 1280 while y stays, and the
    // negative x scale flips the picture.
    EXPECT_EQ(theirs.position(), (Vec2{1280, 550}));
    EXPECT_LT(theirs.scale().x, 0);
    EXPECT_DOUBLE_EQ(theirs.hp, 100) << "a plain attack gives no shares";
}

TEST_F(SummonTest, AnEntryWithoutAPlaceStandsWhereTheShotIsOnEitherSide) {
    monsterRow("archer", 100);
    db::SummonedUnit unplaced = entry({});
    // The helper takes a plain Vec2 and so always sets a place; only the reset leaves it absent,
    // which differs from a place at the origin.
    unplaced.pos.reset();
    const db::BulletRow row = summoning({unplaced});
    for (const Camp camp : {Camp::own, Camp::opponent}) {
        const std::vector<Actor*> units = SummonBullet::sumonMonster(row, {50}, {300, 200}, map_, camp);
        ASSERT_EQ(units.size(), 1u);
        EXPECT_EQ(units[0]->position(), (Vec2{300, 200}));
    }
}

TEST_F(SummonTest, AnExpeditionMultipliesTheSummonedHitPoints) {
    user_.isExpedition = true;
    // Only the second factor differs from 1, so the 600 hit points of a gun's summon, base and
    // share together, become 1200.
    host_.factors = DuelFactors{1, 2, 1, 1};
    monsterRow("archer", 100);
    EXPECT_DOUBLE_EQ(summon(summoning({entry({0, 550})}), {50, 1000, 20}, Camp::own).hp, 1200);
}

TEST_F(SummonTest, AUnitWithoutAPathStopsAtItsFixedXUnlessAnArenaOpponent) {
    addShip({100, 300}).aim = Vec2{800, 400};
    monsterRow("archer", 100, 100);
    const db::BulletRow row = summoning({entry({1000, 300}, 300)});
    // The fixed x of 300 replaces the aim's 800, while y still comes from the ship's aim. The
    // arena opponent below ignores the fixed x and takes the whole aim.
    EXPECT_EQ(summon(row, {50}, Camp::own).target(), (Vec2{300, 400}));
    user_.isPvp = true;
    EXPECT_EQ(summon(row, {50}, Camp::opponent).target(), (Vec2{800, 400}));
}

TEST_F(SummonTest, AUnitWalksToItsTargetAndStaysThere) {
    addShip({100, 300}).aim = Vec2{800, 400};
    monsterRow("archer", 100, 300);
    SummonBullet& archer = summon(summoning({entry({1000, 400})}), {50}, Camp::own);
    // The way is 200 long, and at 300 a second twenty frames cover exactly that. The five further
    // frames show that the unit does not overshoot.
    frames(20);
    EXPECT_EQ(archer.position(), (Vec2{800, 400}));
    frames(5);
    EXPECT_EQ(archer.position(), (Vec2{800, 400}));
}

// A unit's strength is its hit points times its share, set against the monster's blow. The larger
// side survives and loses the other's strength, and equal strengths kill both. A unit that dies
// keeps its hit points as they were. Case a: 200 × 1 beats 150 and leaves 50. Case b: 100 meets
// 100. Case c: 50 loses to 150, and the monster drops to 950.
TEST_F(SummonTest, TheStrongerSideOfADuelSurvivesAndTakesTheOthersStrength) {
    struct Case {
        std::string code;
        double share;
        double monsterLimit;
        bool unitDies;
        bool monsterDies;
        double unitHpAfter;
        std::optional<double> monsterShare = std::nullopt;
    };
    const std::vector<Case> cases{
        {"a", 1, 150, false, true, 50},
        {"b", 0.5, 100, true, true, 200},
        {"c", 0.25, 150, true, false, 200},
        // A monster's row may share its hit points too: 1000 × 0.1 in place of its blow of 999.
        {"d", 1, 999, false, true, 100, 0.1},
    };
    for (const Case& expected : cases) {
        monsterRow("unit_" + expected.code, 200).callCimitDamage = expected.share;
        db::Monster& brute = monsterRow("brute_" + expected.code, 1000);
        brute.limitDamage = expected.monsterLimit;
        brute.callCimitDamage = expected.monsterShare;
    }
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.code);
        SummonBullet& ally = map_.addObj(
            SummonBullet::newMonster("unit_" + expected.code, {500, 300}, map_, nullptr, {}, true, Camp::own));
        // Ten apart, the two touch at once, so a single map update settles the duel.
        Monster& brute = spawn("brute_" + expected.code, {510, 300});
        map_.update(kStep);
        EXPECT_EQ(ally.death.has_value(), expected.unitDies);
        EXPECT_EQ(brute.death.has_value(), expected.monsterDies);
        EXPECT_DOUBLE_EQ(ally.hp, expected.unitHpAfter);
        if (!brute.death) {
            EXPECT_DOUBLE_EQ(brute.hp, 1000 - 200 * expected.share);
        }
        // Both are marked removed, whatever the outcome, and a frame is run so that a survivor
        // cannot meet the next pair at the same spot.
        ally.death = Death::removed;
        brute.death = Death::removed;
        frames(1);
    }
}

TEST_F(SummonTest, InAnArenaFightUnitsDuelOnlyUnitsOfTheOtherCamp) {
    user_.isPvp = true;
    // The same numbers as case a above, where the monster would die; in the arena neither side is
    // harmed, as the monster is no unit of the other camp.
    monsterRow("unit", 200).callCimitDamage = 1;
    monsterRow("brute", 1000).limitDamage = 150;
    SummonBullet& ally = map_.addObj(SummonBullet::newMonster("unit", {500, 300}, map_, nullptr, {}, true, Camp::own));
    Monster& brute = spawn("brute", {510, 300});
    frames(1);
    EXPECT_FALSE(ally.death);
    EXPECT_FALSE(brute.death);
}

TEST_F(SummonTest, AMonsterSummoningShotCallsHostilesThatWalkToTheirPoint) {
    monsterRow("imp", 50, 300);
    db::SummonedUnit imp;
    imp.monsterCode = "imp";
    // An offset from the shot: (500, 300) plus (10, -20) gives the start (510, 280).
    imp.pos = {10, -20};
    imp.dpos = Vec2{400, 280};
    db::SummonedUnit missing = imp;
    // A code without a monster row is skipped, so two entries yield one monster.
    missing.monsterCode = "nobody";
    db::BulletRow row = summoning({imp, missing});
    row.type = db::BulletKind::zhaohuan_m;
    map_.pickup = {.showSkill = true, .propCode = "skill003"};
    const std::vector<Actor*> called = SummonBullet::spawnMonsters(row, map_, {500, 300});
    ASSERT_EQ(called.size(), 1u);
    auto& monster = static_cast<Monster&>(*called[0]);
    EXPECT_EQ(monster.position(), (Vec2{510, 280}));
    EXPECT_FALSE(monster.camp);
    // They carry the battlefield's pickup flags, as the wave's own monsters do.
    EXPECT_TRUE(monster.spawnPickup().showSkill);
    EXPECT_EQ(monster.spawnPickup().propCode, "skill003");
    // The way to the point is 110, and fifteen frames at 300 a second would cover 150, so the
    // monster has arrived and stopped.
    frames(15);
    EXPECT_EQ(monster.position(), (Vec2{400, 280}));
}

using SummonShipTest = ShipTest;

TEST_F(SummonShipTest, AHealingUnitMendsItsOwnShipWithinReach) {
    db::Monster medic;
    medic.code = "medic";
    medic.hp = 100;
    db::ShootAttack mend;
    mend.attackTime = {1, 999};
    mend.heal = db::ShootAttack::Heal{30, 400};
    medic.attackModule.shoot = {mend};
    db_.monsters.put(medic.code, medic);
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.hp = 500;
    SummonBullet& unit = map_.addObj(SummonBullet::newMonster("medic", {400, 300}, map_, nullptr, {}, true, Camp::own));
    unit.healthAdd = 10;
    // One frame past the first second, so one heal has landed: the attack's 30 plus the unit's own
    // 10 takes the ship from 500 to 540.
    frames(31);
    EXPECT_DOUBLE_EQ(mother.hp, 540);
}

}  // namespace
}  // namespace ms::battle
