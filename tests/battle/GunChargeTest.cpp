/*
 * Follows a gun's charge from filling to spending: value builds up to 100, turns into a layer, and
 * a layer is later shot off as a salvo of charged projectiles. The tests change charge rows,
 * skills, items or boosts first, then build the ship and step it, reading the gun's counters and
 * the projectiles on the field. Ships asked to start full skip the filling. Steps are either a
 * thirtieth or an eighth of a second, and the expected frames depend on which.
 */
#include "ShipFixture.h"
#include "app/db/ItemRows.h"

namespace ms::battle {
namespace {

class GunChargeTest : public ShipTest {
protected:
    // Changes a copy of the shared row and puts it back under the same code. The tests call it
    // before they build the ship that uses it.
    void chargeRow(std::vector<double> delays, double cycle, int volleys) {
        db::GunStorage row = *db_.gunsStorage.find("charged_x");
        row.bulletTime = std::move(delays);
        row.xskillSpeed = cycle;
        row.bulletLimit = volleys;
        db_.gunsStorage.put("charged_x", row);
    }

    /// Frames, counted from 1, on which projectiles left.
    std::vector<int> framesWithShots(int frames, double dt = kStepSeconds) {
        std::vector<int> found;
        for (int frame = 1; frame <= frames; ++frame) {
            // Only a rise in the count is noticed, so several projectiles in one frame give one
            // entry, and a loss in the same frame could hide a shot.
            const std::size_t before = bullets().size();
            step(1, dt);
            if (bullets().size() > before) found.push_back(frame);
        }
        return found;
    }
};

TEST_F(GunChargeTest, ASideGunFillsItsLayersAndThenRestsAtZero) {
    Mother& mother = ship(loadout({"plain_101_1", "charged_101_1"}));
    const Gun& side = *mother.gun(Seat::machineGun);
    EXPECT_DOUBLE_EQ(side.rateRecovery(), 20);
    // Each step adds 20: four give 80, and the fifth reaches 100, which becomes a layer and leaves
    // 0.
    step(4);
    EXPECT_DOUBLE_EQ(side.storageValue(), 80);
    step(1);
    EXPECT_EQ(side.storageLayer(), 1);
    EXPECT_DOUBLE_EQ(side.storageValue(), 0);
    // Five of these eight steps fill the second layer. The other three add nothing, because two
    // layers are the most this row holds.
    step(8);
    EXPECT_EQ(side.storageLayer(), 2);
    EXPECT_DOUBLE_EQ(side.storageValue(), 0);
}

TEST_F(GunChargeTest, TheChargeRateCountsAnItemAtItsOwnLevelNotItsIntensifiedOne) {
    db::Equip boots;
    boots.code = "boots";
    boots.id = 7;
    boots.speed = {0.5, 1};
    db_.equip.put("boots", boots);
    db::GunStorage row = *db_.gunsStorage.find("charged_x");
    row.equipSpeed = 1;
    db_.gunsStorage.put("charged_x", row);
    // Level 1, intensified once: the loadout reads its lists at position 2.
    user_.heros[3] = Hero{.index = 3, .id = "charged_101_1"};
    // The item is found through the user's own records: the seat names hero 3, whose list names
    // piece 11, which is equipment 7 at level 1. That reads 0.5, while the 2 in the loadout would
    // read 1.
    user_.teams[Seat::machineGun] = 3;
    user_.gunEquip.push_back(EquipItem{.index = 11, .equipId = 7, .equipLv = 1, .intensifyLv = 1});
    user_.equip[3] = {11, 0, 0, 0, 0};
    Loadout side = loadout({"plain_101_1", "charged_101_1"});
    side.teams[Seat::machineGun]->equip = {WornItem{7, 2}};

    EXPECT_DOUBLE_EQ(ship(side).gun(Seat::machineGun)->rateRecovery(), 20 * 1.5);
    // An opponent's snapshot gives each item one level, which counts as it stands.
    EXPECT_DOUBLE_EQ(opponent(side).gun(Seat::machineGun)->rateRecovery(), 20 * 2.0);
}

TEST_F(GunChargeTest, ABoostCompletesOneLayerAndALaterPickupReplacesAGrantNotYetTaken) {
    Mother& mother = ship(loadout({"plain_101_1", "charged_101_1"}));
    const Gun& side = *mother.gun(Seat::machineGun);
    EXPECT_TRUE(Gun::powerUp(map_, true, 150));
    step(1);
    // Capped at 100, then the frame's 20: one layer with 20 over.
    EXPECT_EQ(side.storageLayer(), 1);
    EXPECT_DOUBLE_EQ(side.storageValue(), 20);
    Gun::powerUp(map_, true, 30);
    // The grant of 50 takes the place of the 30 still waiting: 20 + 50 + 20 = 90. Adding both
    // would have passed 100 and made a layer.
    Gun::powerUp(map_, true, 50);
    step(1);
    EXPECT_DOUBLE_EQ(side.storageValue(), 90);
}

TEST_F(GunChargeTest, TheFirstLearntSkillWithAChargeRowChoosesItAndAMissingOneFallsBack) {
    db::GunStorage big = *db_.gunsStorage.find("charged_x");
    big.code = "charged_y";
    big.layer = 3;
    db_.gunsStorage.put("charged_y", big);
    db_.gunSkill.put(301, db::GunSkill{.id = 301});
    db_.gunSkill.put(302, db::GunSkill{.id = 302, .storage = {"charged_y"}});
    db_.gunSkill.put(303, db::GunSkill{.id = 303, .storage = {"nowhere"}});
    Loadout side = loadout({"charged_101_1", "charged_101_1", "charged_101_1"});
    // 302 at level 0 is not learnt and 301 has no charge row, so the third entry decides.
    side.teams[Seat::mainGeneral]->skills = {{302, 0}, {301, 1}, {302, 1}};
    // 303 is learnt and names a row, so it is the one chosen. That row does not exist, and the gun
    // goes back to its own instead of trying 302.
    side.teams[Seat::machineGun]->skills = {{303, 1}, {302, 1}};
    // A level that its skill's list does not reach names no row either.
    side.teams[Seat::missile]->skills = {{302, 2}, {302, 1}};
    Mother& mother = ship(side, true);
    EXPECT_EQ(mother.gun(Seat::mainGeneral)->storage()->code, "charged_y");
    EXPECT_EQ(mother.gun(Seat::mainGeneral)->storageLayer(), 3);
    EXPECT_EQ(mother.gun(Seat::machineGun)->storage()->code, "charged_x");
    EXPECT_EQ(mother.gun(Seat::missile)->storage()->code, "charged_x");
}

TEST_F(GunChargeTest, ALayerBecomesASalvoThatRunsOutAfterTheAimIsReleased) {
    Mother& mother = ship(loadout({"charged_101_1"}), true);
    Gun& gun = *mother.mainGun();
    // Starting full matters: one of the two layers pays for the salvo and the other must still be
    // there at the end.
    ASSERT_EQ(gun.storageLayer(), 2);
    mother.attack({900, 300});
    step(1, kEighth);
    mother.stopAttack();
    // Three charged shots, 0.5 s apart, from the release on.
    EXPECT_EQ(framesWithShots(16, kEighth), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(gun.storageLayer(), 1);
    EXPECT_EQ(gun.curXskillBullet(), 0);
    EXPECT_FALSE(gun.firing());
    for (const Bullet* bullet : bullets()) {
        EXPECT_EQ(bullet->row().code, "charged");
        // 64 x (1 + 1), at 0.5 s a shot.
        EXPECT_DOUBLE_EQ(bullet->damage, 64);
    }
}

TEST_F(GunChargeTest, SubShotsFollowTheirDelaysCountingTheReleaseFrameTwice) {
    chargeRow({0.25, 0, 0}, 1, 1);
    Mother& mother = ship(loadout({"charged_101_1"}), true);
    mother.attack({900, 300});
    // 0.25 seconds is 7.5 frames, so the first projectile waits for frame 8. A delay of zero still
    // takes a frame, which gives 9 and 10.
    EXPECT_EQ(framesWithShots(20), (std::vector<int>{8, 9, 10}));
}

TEST_F(GunChargeTest, OneLayerOfEightVolleysOfFourIsThirtyTwoProjectiles) {
    // The four delays add up to 0.36 seconds, less than the cycle of 0.4, so each volley is out
    // before the next begins.
    chargeRow({0.08, 0.1, 0.1, 0.08}, 0.4, 8);
    Mother& mother = ship(loadout({"charged_101_1"}), true);
    mother.attack({900, 300});
    step(1);
    mother.stopAttack();
    // Eight cycles of 12 frames; the idle gun then starts filling again.
    step(100);
    EXPECT_EQ(bullets().size(), 32u);
    EXPECT_EQ(mother.mainGun()->storageLayer(), 1);
}

TEST_F(GunChargeTest, SwappingOutInASalvoLosesItsShotsButKeepsTheOtherLayer) {
    Mother& mother = ship(loadout({"charged_101_1", "plain_101_1"}), true);
    Gun& charged = *mother.mainGun();
    mother.attack({900, 300});
    step(2, kEighth);
    // One of the three shots has left. The swap drops the other two, and the layer they came from
    // is not given back.
    ASSERT_EQ(charged.curXskillBullet(), 2);
    mother.changeGun(Seat::machineGun);
    EXPECT_EQ(charged.curXskillBullet(), 0);
    EXPECT_EQ(charged.storageLayer(), 1);
}

TEST_F(GunChargeTest, AGeneralWithoutAChargedSkillTurnsABoostIntoOneStrongerShot) {
    Mother& mother = ship(loadout({"boost_101_1"}));
    Gun::powerUp(map_, true, 500);
    // This step lets the gun take up the boost before the aim starts its first cycle.
    step(1, kEighth);
    mother.attack({900, 300});
    step(6, kEighth);
    ASSERT_EQ(bulletCodes(), (std::vector<std::string>{"boosted", "shot"}));
    // 64 x (1 + 0.5) x 0.5, then a plain 32.
    EXPECT_DOUBLE_EQ(bullets()[0]->damage, 48);
    EXPECT_DOUBLE_EQ(bullets()[1]->damage, 32);
}

}  // namespace
}  // namespace ms::battle
