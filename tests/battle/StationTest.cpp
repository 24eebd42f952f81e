/*
 * Builds ships with stations through armed() and drives them step by step, checking what the
 * repair, machine gun, battery and control stations do to hull points, bullets and the main gun.
 * Targets are dummies placed relative to a station's muzzle, so distances and angles hold wherever
 * the ship stands. One firing station is often switched off so that the bullet list holds only the
 * other's shots.
 */
#include "ShipFixture.h"
#include "app/battle/bullet/Explosive.h"

namespace ms::battle {
namespace {

class StationTest : public ShipTest {
protected:
    StationTest() {
        // Copies the existing row, changes its kind and puts it back under the same key. The row
        // must already be in the table, because the lookup is dereferenced unchecked. The battery
        // test's cast to ZhuiZongBullet relies on this kind.
        db::BulletRow missile = *db_.bullets.find("missile");
        missile.type = db::BulletKind::zhuizong;
        db_.bullets.put("missile", missile);
    }

    Mother& armed(std::vector<std::string> generals = {"plain_101_1"}) { return ship(withStations(loadout(generals))); }

    // Angle from the positive x axis in degrees, so a point straight above gives 90.
    static double degrees(Vec2 from, Vec2 to) {
        return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
    }
};

TEST_F(StationTest, TheRepairStationHealsEveryThreeSecondsWhileTheHullIsDamaged) {
    Mother& mother = armed();
    MotherEquip& repair = *mother.part(StationKind::repair);
    // The station's 40, the general's repair 10 and the hull's own 5.
    EXPECT_DOUBLE_EQ(repair.repairAmount(), 55);
    mother.onDamage(200, {}, HullDamage::hp);
    // At 30 steps a second the three-second period ends at step 90, so the checks at 89 and 91 sit
    // on either side of the first heal.
    step(89);
    EXPECT_DOUBLE_EQ(mother.hp, 900);
    step(2);
    EXPECT_DOUBLE_EQ(mother.hp, 955);
    // Two more periods bring 1065, and the third stops at the maximum.
    step(270);
    EXPECT_DOUBLE_EQ(mother.hp, mother.maxhp);
}

TEST_F(StationTest, TheMachineGunFiresABurstOfThreeAtTheNearestTargetOnceACooldown) {
    Mother& mother = armed();
    mother.setBatteryActive(false);
    const Vec2 muzzle = mother.part(StationKind::machineGun)->muzzle();
    dummy(Layer::monster, muzzle + Vec2{600, 0});
    Dummy& near = dummy(Layer::monster, muzzle + Vec2{300, -100});
    frames(1);
    ASSERT_EQ(bulletCodes(), std::vector<std::string>{"burst"});
    EXPECT_DOUBLE_EQ(bullets()[0]->damage, 30);
    // The far dummy is 600 away and the near one about 316. The shot aims at the centre of the
    // target's shape, not at its position.
    EXPECT_NEAR(bullets()[0]->goaldir, degrees(muzzle, near.shapeCenter()), 1e-6);
    frames(7);
    EXPECT_EQ(bullets().size(), 3u);
    // Frame 40 in all: the cooldown has run out once and the second burst has fully left.
    frames(32);
    EXPECT_EQ(bullets().size(), 6u);
}

TEST_F(StationTest, ABurstsLaterRoundsLeaveEvenWhileTheBattleIsPaused) {
    Mother& mother = armed();
    mother.setBatteryActive(false);
    dummy(Layer::monster, mother.part(StationKind::machineGun)->muzzle() + Vec2{300, 0});
    frames(1);
    ASSERT_EQ(bullets().size(), 1u);
    const PausedActions held = engine_.pauseAllActions();
    map_.pause(true);
    // Only the engine advances here, with the map paused and the running actions held, so the two
    // remaining rounds cannot depend on either.
    for (int frame = 0; frame < 8; ++frame) engine_.step();
    EXPECT_EQ(bullets().size(), 3u);
    engine_.resumeActions(held);
}

TEST_F(StationTest, AtEqualDistanceTheEarlierLayerWinsAndATargetBehindIsShotStraightUp) {
    Mother& mother = armed();
    const Vec2 muzzle = mother.part(StationKind::machineGun)->muzzle();
    // Both targets are about 283 from the muzzle and to its left, at 135 degrees either way, yet
    // the expected direction is 90. The battery may stay on, since its missile needs about a
    // second and cannot be the first bullet.
    dummy(Layer::monster, muzzle + Vec2{-200, -200});
    Dummy& unit = dummy(Layer::summonbullet, muzzle + Vec2{-200, 200});
    unit.camp = Camp::hostile;
    frames(1);
    ASSERT_FALSE(bullets().empty());
    EXPECT_DOUBLE_EQ(bullets()[0]->goaldir, 90);
}

TEST_F(StationTest, TheBatterySendsAMissileHalfACooldownAfterItsLaunchBegins) {
    Mother& mother = armed();
    mother.setGunActive(false);
    Dummy& target = dummy(Layer::monster, mother.part(StationKind::battery)->muzzle() + Vec2{500, 100});
    step(29);
    EXPECT_TRUE(bullets().empty());
    step(3);
    ASSERT_EQ(bullets().size(), 1u);
    EXPECT_DOUBLE_EQ(bullets()[0]->damage, 90);
    EXPECT_NE(dynamic_cast<ZhuiZongBullet*>(bullets()[0]), nullptr);
    (void)target;
}

TEST_F(StationTest, ABatterySwitchedOffDropsItsPendingLaunchAndSearchesAfreshWhenBackOn) {
    Mother& mother = armed();
    mother.setGunActive(false);
    dummy(Layer::monster, mother.part(StationKind::battery)->muzzle() + Vec2{500, 100});
    // Twenty steps of the launch pass before the switch-off. Had that progress been kept, the
    // missile would leave about ten steps after the switch-on, well inside the 29 steps checked
    // below.
    step(20);
    mother.setBatteryActive(false);
    step(20);
    mother.setBatteryActive(true);
    // A new launch begins on the next frame and leaves a second later.
    step(29);
    EXPECT_TRUE(bullets().empty());
    step(3);
    EXPECT_EQ(bullets().size(), 1u);
}

TEST_F(StationTest, ActivityStagesAndHidingSilenceTheFiringStationsButNotTheRepair) {
    Mother& mother = armed();
    dummy(Layer::monster, mother.part(StationKind::machineGun)->muzzle() + Vec2{300, 0});
    mother.onDamage(100, {}, HullDamage::hp);
    user_.isActivity = true;
    step(100);
    user_.isActivity = false;
    map_.setHiding(true);
    // The argument tells whether the stations may work: false goes with hiding, true brings them
    // back.
    mother.setHidGunAndBattery(false);
    step(100);
    EXPECT_TRUE(bullets().empty());
    // 200 steps hold two repair periods, and 2 × 55 = 110 covers the 100 lost.
    EXPECT_DOUBLE_EQ(mother.hp, mother.maxhp);
    map_.setHiding(false);
    mother.setHidGunAndBattery(true);
    EXPECT_TRUE(mother.isGunActive());
    EXPECT_TRUE(mother.isBatteryActive());
    step(1);
    EXPECT_FALSE(bullets().empty());
}

TEST_F(StationTest, TheControlStationRaisesTheMainGunByItsRate) {
    Mother& mother = armed();
    EXPECT_DOUBLE_EQ(mother.mainGun()->shipAddAtkRate, 0.2);
}

TEST_F(StationTest, InADuelTheFiringStationsFireOnlyWhileTheShipAims) {
    user_.isExpedition = true;
    // The duel flag is set before the ship is built, and both stations are inactive from the
    // start.
    Mother& mother = armed();
    EXPECT_FALSE(mother.isGunActive());
    EXPECT_FALSE(mother.isBatteryActive());
    mother.setAttack({900, 300});
    EXPECT_TRUE(mother.isGunActive());
    mother.setStopAttack();
    EXPECT_FALSE(mother.isBatteryActive());
}

}  // namespace
}  // namespace ms::battle
