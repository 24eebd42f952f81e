/*
 * Checks how monsters hurt the ship and act on each other: timed melee blows, contact, ramming,
 * weak parts, auras, healing, calls and shots. A test writes its database rows first, then spawns,
 * because a monster is built from its row, and then runs frames until the attack timers fall due.
 * At 30 frames a second, frames(31) takes the field just past the one second mark at which most
 * attacks here are set to fire. Ship damage is read back from the test ship's counters, in which
 * hit points and maximum hit points are kept apart.
 */
#include "MonsterFixture.h"
#include "app/battle/bullet/Bullet.h"
#include "app/battle/monster/AttackTimer.h"
#include "app/db/BulletRows.h"

namespace ms::battle {
namespace {

using AttackTest = MonsterTest;

// In steps of 0.0001 the loop covers 6 seconds. Firings come at 1.9263, 2.9263 and 3.9263, after
// which the timer waits on the 999 and has used up 6 - 3.9263 = 2.0737 of it.
TEST(AttackTimer, FiresAfterEachSumOfIntervalsAndRepeatsTheLast) {
    const std::vector<double> intervals{1.9263, 1, 1, 999};
    AttackTimer timer = AttackTimer::start(intervals).value();
    std::vector<double> firings;
    constexpr double kStep = 0.0001;
    for (int tick = 1; tick <= 60000; ++tick)
        if (timer.due(kStep)) {
            firings.push_back(tick * kStep);
            timer.rearm(intervals);
        }
    ASSERT_EQ(firings.size(), 3u);
    EXPECT_NEAR(firings[0], 1.9263, 1e-3);
    EXPECT_NEAR(firings[1], 2.9263, 1e-3);
    EXPECT_NEAR(firings[2], 3.9263, 1e-3);
    EXPECT_NEAR(timer.cd, 999 - (6 - 3.9263), 1e-3);
}

TEST(AttackTimer, ALongFrameFiresOnceAndCarriesTheOvershoot) {
    const std::vector<double> intervals{1, 2};
    AttackTimer timer = AttackTimer::start(intervals).value();
    // One step of 2.5 takes the countdown from 1 to -1.5. Rearming adds the next interval to what
    // is left instead of replacing it, so 2 - 1.5 leaves 0.5 and the rhythm does not drift with
    // long frames.
    EXPECT_TRUE(timer.due(2.5));
    timer.rearm(intervals);
    EXPECT_DOUBLE_EQ(timer.cd, 0.5);
    EXPECT_FALSE(AttackTimer::start({}));
}

// Strikes once at 1 second and then not again within a test, as the second interval is 999.
db::MeleeAttack blow(double distance) {
    db::MeleeAttack melee;
    melee.distance = distance;
    melee.damage = 7;
    melee.limitDamage = 3;
    melee.attackTime = {1, 999};
    return melee;
}

TEST_F(AttackTest, AMeleeEntryArmsOnlyWithinReachWhenTheTimersStart) {
    TestShip& ship = addShip({100, 300});
    db::Monster& row = monsterRow("m");
    row.damage = 0;
    // Ship and monster are 200 apart, so the reach of 250 arms and the reach of 150 does not. Only
    // the first entry strikes: 7 and 3, each doubled by damCoef, give 14 and 6. The factor is set
    // after spawning, so it is applied when the blow falls.
    row.attackModule.fighting = {blow(250), blow(150)};
    Monster& monster = spawn("m", {300, 300});
    monster.damCoef = 2;
    EXPECT_TRUE(monster.hasFightTimer(0));
    EXPECT_FALSE(monster.hasFightTimer(1));
    frames(31);
    EXPECT_DOUBLE_EQ(ship.hpTaken, 14);
    EXPECT_DOUBLE_EQ(ship.maxHpTaken, 6);
}

TEST_F(AttackTest, AMeleeBlowWithoutWearStillStrikesTheMaximumSoTheMapShakes) {
    TestShip& ship = addShip({100, 300});
    db::Monster& row = monsterRow("m");
    row.damage = 0;
    db::MeleeAttack bare = blow(250);
    // A blow is dealt as two strikes, one on the hit points and one on the maximum. The second is
    // still sent with 0, hence two blows although only 7 hit points are lost.
    bare.limitDamage = 0;
    row.attackModule.fighting = {bare};
    spawn("m", {300, 300});
    frames(31);
    EXPECT_EQ(ship.blows, 2);
    EXPECT_DOUBLE_EQ(ship.maxHpTaken, 0);
    EXPECT_DOUBLE_EQ(ship.hpTaken, 7);
}

TEST_F(AttackTest, ContactDealsBothBlowsAndTakesTheCodeOfTheLast) {
    TestShip& ship = addShip({100, 300});
    db::Monster& row = monsterRow("m", 100);
    row.damage = 40;
    row.limitDamage = 5;
    // The contact damage becomes a share of the hit points the monster has left; the 5 on the
    // ship's maximum is not scaled.
    row.isPercent = true;
    row.holder = "angry";
    db::Holder holder;
    holder.rage = db::RagePart{50, 0, 0};
    db_.holder.put("angry", holder);
    db_.buff.put("rage", {"rage", db::BuffType::rage, 6});
    Monster& monster = spawn("m", {300, 300});
    DamageInfo anger = hit(50);
    anger.buff = {"rage"};
    monster.onDamage(anger);
    monster.hitMother(false, std::nullopt, 0);
    // Half the hit points left: 40 x 0.5, and the rage on top of the HP blow only.
    EXPECT_DOUBLE_EQ(ship.hpTaken, 26);
    EXPECT_DOUBLE_EQ(ship.maxHpTaken, 5);
    EXPECT_EQ(monster.death, Death::spentOnShip);

    // The monster still carries spentOnShip from the first contact, so an empty code afterwards
    // shows that the ship's answer overwrites it rather than being ignored.
    ship.answer = std::nullopt;
    monster.hitMother(false, std::nullopt, 0);
    EXPECT_FALSE(monster.death) << "a dead or ramming ship leaves it alive";
}

TEST_F(AttackTest, ARamHurtsTheMonsterAfterItsDelayAndSparesTheShip) {
    TestShip& ship = addShip({100, 300});
    monsterRow("m", 100).damage = 40;
    Monster& monster = spawn("m", {300, 300});
    // The delay of 0.5 seconds is 15 frames. The checks at 14 and 16 leave a frame of slack on
    // either side.
    monster.hitMother(true, 30, 0.5);
    EXPECT_EQ(ship.blows, 0);
    frames(14);
    EXPECT_DOUBLE_EQ(monster.hp, 100);
    frames(2);
    EXPECT_DOUBLE_EQ(monster.hp, 70);
}

TEST_F(AttackTest, BreakingAWeakPartSilencesItsTaggedAttackForTheWindow) {
    TestShip& ship = addShip({100, 300});
    // Written before the reference to the next row is taken, since adding a row may move the ones
    // already there.
    monsterRow("weak", 10);
    db::Monster& row = monsterRow("m", 1000);
    row.damage = 0;
    db::MeleeAttack tagged = blow(1000);
    tagged.attackTime = {0.5, 0.5};
    tagged.limitDamage = 0;
    tagged.damage = 1;
    // The same number in variableIndex below ties this attack to the weak part; breaking the part
    // silences the attacks that carry it.
    tagged.cancelIndex = 7;
    row.attackModule.fighting = {tagged};
    db::WeakPart part;
    part.cancelMonster = "weak";
    part.cancelTime = {1, 999};
    part.cancelLast = 2.9;
    part.variableIndex = 7;
    row.cancelModule = {part};
    spawn("m", {300, 300});
    frames(31);
    // Blows at 0.5 and 1 second, one point each. The weak part has come on by now too, as its
    // first cancelTime is 1.
    EXPECT_DOUBLE_EQ(ship.hpTaken, 2);
    Monster* weak = nullptr;
    for (Monster* monster : monstersIn(Layer::monster))
        if (monster->row().code == "weak") weak = monster;
    ASSERT_NE(weak, nullptr);
    weak->onDamage(hit(10));
    // Silent from here until the window that opened at 1 s closes at 3.9 s; then blows at 4, 4.5 and 5 s.
    frames(60);
    EXPECT_DOUBLE_EQ(ship.hpTaken, 2);
    frames(60);
    EXPECT_DOUBLE_EQ(ship.hpTaken, 5);
}

TEST_F(AttackTest, AnAuraPulsesItsBuffOnTheUnitsInItsSquare) {
    db::Monster& row = monsterRow("shaman", 100);
    // The pulse comes after 1 second and covers a square of 200 whose corner lies 100 up and left
    // of the shaman: x from 400 to 600 here. That takes in 520 and leaves out 900. Both targets
    // have the same rage holder, so only their place tells them apart.
    row.buffModule = {{1, "fury", {-100, -100}, 200}};
    monsterRow("near", 100).holder = "angry";
    monsterRow("far", 100).holder = "angry";
    db::Holder holder;
    holder.rage = db::RagePart{50, 0, 0};
    db_.holder.put("angry", holder);
    db_.buff.put("fury", {"fury", db::BuffType::rage, 9});
    spawn("shaman", {500, 300});
    Monster& near = spawn("near", {520, 300});
    Monster& far = spawn("far", {900, 300});
    frames(30);
    EXPECT_DOUBLE_EQ(near.container().rageValue(), 0);
    frames(1);
    EXPECT_DOUBLE_EQ(near.container().rageValue(), 9);
    EXPECT_DOUBLE_EQ(far.container().rageValue(), 0);
}

TEST_F(AttackTest, AHealerMendsItsNeighboursAndItselfUpToTheirMaximum) {
    db::Monster& row = monsterRow("healer", 100);
    db::ShootAttack mend;
    mend.attackTime = {1, 999};
    // Restores 30 within a distance of 150. The healer goes from 90 to 100 and no further, the
    // ally 100 away from 50 to 80, and the one 300 away gets nothing.
    mend.heal = db::ShootAttack::Heal{30, 150};
    row.attackModule.shoot = {mend};
    monsterRow("ally", 100);
    Monster& healer = spawn("healer", {500, 300});
    Monster& near = spawn("ally", {600, 300});
    Monster& far = spawn("ally", {800, 300});
    healer.hp = 90;
    near.hp = 50;
    far.hp = 50;
    frames(31);
    EXPECT_DOUBLE_EQ(healer.hp, 100);
    EXPECT_DOUBLE_EQ(near.hp, 80);
    EXPECT_DOUBLE_EQ(far.hp, 50);
}

TEST_F(AttackTest, ACallBringsAHostileMonsterAboveTheCaller) {
    db::Monster& row = monsterRow("caller", 100);
    db::ShootAttack call;
    call.attackTime = {1, 999};
    call.call = db::ShootAttack::Call{"imp", "walk", 2};
    call.pointDis = Vec2{0, 0};
    row.attackModule.shoot = {call};
    monsterRow("imp", 10);
    pathGroup("walk", db::PathType::once, {relativePath({{-100, 0}})});
    // The called unit takes the battlefield's pickup flags, not those its caller was made with.
    const SpawnPickup carried{.showSkill = true, .propCode = "skill003"};
    // Built directly instead of through spawn() so that the caller can be given pickup flags of
    // its own.
    map_.addObj(Monster::newMonster("caller", {500, 300}, map_, nullptr, {}, carried));
    frames(31);
    ASSERT_EQ(monstersIn(Layer::monster).size(), 2u);
    // The called unit joined the layer last, so it is at the back.
    Monster& imp = *monstersIn(Layer::monster).back();
    EXPECT_EQ(imp.camp, Camp::hostile);
    EXPECT_TRUE(imp.walking());
    EXPECT_FALSE(imp.spawnPickup().showSkill);
    EXPECT_TRUE(imp.spawnPickup().propCode.empty());
}

TEST_F(AttackTest, AShotFiresTheRowsBulletWithTheScaledPowerFromTheMonstersSide) {
    db_.bulletRes.put("dot", db::BulletRes{.code = "dot", .collisionType = 0, .radius = 5});
    db_.bullets.put("spit", db::BulletRow{.code = "spit", .res = "dot", .speed = 10, .effectTime = 100});
    // A power of 0 is a power all the same.
    for (const auto& [power, damage] : {std::pair(10.0, 20.0), std::pair(0.0, 0.0)}) {
        // Both layers are emptied for each power, or the first round's monster and bullet would
        // upset the count of one bullet below.
        map_.clearLayer(Layer::monster);
        map_.clearLayer(Layer::bullet);
        db::Monster& row = monsterRow("spitter", 100);
        db::ShootAttack shot;
        shot.attackTime = {1, 999};
        shot.shot = db::ShootAttack::Shot{"spit", power, 180};
        shot.pointDis = Vec2{0, 0};
        row.attackModule.shoot = {shot};
        Monster& spitter = spawn("spitter", {600, 300});
        spitter.damCoef = 2;
        frames(31);
        ASSERT_EQ(map_.layer(Layer::bullet).size(), 1u) << power;
        // The size check above must come first: front() needs a bullet to be there, and the cast
        // relies on the shot being the layer's only object.
        auto& bullet = static_cast<Bullet&>(*map_.layer(Layer::bullet).front());
        // The power is multiplied by damCoef, so 10 gives 20. A power of 0 must still produce a
        // bullet, with damage 0.
        EXPECT_DOUBLE_EQ(bullet.damage, damage);
        EXPECT_EQ(bullet.camp, Camp::hostile);
    }
}

}  // namespace
}  // namespace ms::battle
