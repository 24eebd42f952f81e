/*
 * Builds ships from content rows and a loadout and checks their hull, shield, laser, ram, death
 * and revival. Damage enters through onDamage, whose answer tells the attacker what becomes of it:
 * spent when the blow lands, killed when the shield stops it, and no answer when the ship is
 * ramming or dead. Skills take a SkillUse and return true only for a free use that took place; a
 * paid use returns false even when it works, so the tests look for it in what the host was charged
 * or in its effect. Cooldowns and delays are passed by stepping frames, usually to just before and
 * just after the moment in question.
 */
#include "ShipFixture.h"
#include "app/battle/monster/Monster.h"
#include "app/db/MonsterRows.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {
namespace {

class MotherTest : public ShipTest {
protected:
    /// Frames until the skill clock passes `seconds`, counted on the real step.
    static int framesFor(double seconds) { return static_cast<int>(seconds * 30); }
};

TEST_F(MotherTest, HitPointsAddTheGeneralsArmourToTheHullAndTakeTheMainSeatsBonus) {
    EXPECT_DOUBLE_EQ(ship(loadout({"plain_101_1"})).maxhp, 1100);
    EXPECT_DOUBLE_EQ(ship(loadout({"plain_101_1", "charged_101_1"})).hp, 1200);
    // Rows are copied, changed and put back under the same code; the next ship built reads the new
    // one.
    db::Gun favoured = *db_.guns.find("plain_101_1");
    favoured.platform = {db::SeatBonus{SeatKind::mainGeneral, 0.1}};
    db_.guns.put("plain_101_1", favoured);
    // The bonus applies to hull and armour together: 1100 x 1.1 = 1210.
    EXPECT_DOUBLE_EQ(ship(loadout({"plain_101_1"})).maxhp, 1210);
    db::MotherShip broken = *db_.motherShip.find("mother_01");
    broken.shipHp = {-5000};
    db_.motherShip.put("mother_01", broken);
    // The sum is far below zero here, so the result is a floor. It is not the armour alone, which
    // would come to 110 with the bonus still in place.
    EXPECT_DOUBLE_EQ(ship(loadout({"plain_101_1"})).maxhp, 100);
}

TEST_F(MotherTest, TheHullBoxStandsAtTheRowsOffsetFromTheBodysOrigin) {
    db::MotherShip row = *db_.motherShip.find("mother_01");
    row.width = 300, row.height = 550, row.offsetx = 264, row.offsety = 463;
    db_.motherShip.put("mother_01", row);
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.setPosition(kShipInBattle);
    const Vec2 origin = kShipInBattle + (mother.ani ? mother.ani->position() : Vec2{});
    // Without a picture of some size, the offset from the origin could not be told from one from
    // the centre.
    ASSERT_GT(mother.size().height, 0) << "a picture whose centre lies off the origin";
    const ShapeBox& box = mother.getSize();
    EXPECT_DOUBLE_EQ(box.x, origin.x + 264);
    EXPECT_DOUBLE_EQ(box.y, origin.y + 463);
    EXPECT_DOUBLE_EQ(box.height, 550);
}

TEST_F(MotherTest, APortraitHangsOnTheHullSlotItsSeatNamesAndEveryGunOnTheMainSeats) {
    db::MotherShip row = *db_.motherShip.find("mother_01");
    // Seats count from 1 and the bones from 0.
    row.bones[static_cast<std::size_t>(Seat::missile) - 1] = {"tower", {10, 20}};
    db_.motherShip.put("mother_01", row);
    // The third entry fills the missile seat; the seat between stays free.
    Mother& mother = ship(loadout({"plain_101_1", "", "charged_101_1"}));
    auto& body = dynamic_cast<ArmatureNode&>(*mother.ani);
    const Node& tower = body.slot("tower");
    ASSERT_EQ(tower.children().size(), 1u);
    EXPECT_EQ(tower.children()[0]->position(), (Vec2{10, 20}));
    // Only the portrait goes to the seat's own slot; the gun itself hangs on the main one.
    EXPECT_EQ(mother.gun(Seat::missile)->parent(), &body.slot("guajie"));

    // The two generals trade places, so the tower must end with one portrait again and not two.
    mother.changeGun(Seat::missile);
    // The former main general's portrait shows on the seat he went to.
    ASSERT_EQ(tower.children().size(), 1u);
    EXPECT_TRUE(tower.children()[0]->visible());
    EXPECT_EQ(tower.children()[0]->position(), (Vec2{10, 20}));
}

TEST_F(MotherTest, HullDamageLowersHitPointsOrTheirMaximumAndLosesTheBattleAtZero) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    EXPECT_EQ(mother.onDamage(400, {}, HullDamage::hp), Death::spentOnShip);
    EXPECT_DOUBLE_EQ(mother.hp, 700);
    EXPECT_FALSE(map_.hasActions());
    EXPECT_EQ(host_.hpUpdates, 1);

    EXPECT_EQ(mother.onDamage(500, {}, HullDamage::maxHp), Death::spentOnShip);
    EXPECT_DOUBLE_EQ(mother.maxhp, 600);
    // Hit points were 700 and are cut to the new maximum; the 500 is not taken from them a second
    // time.
    EXPECT_DOUBLE_EQ(mother.hp, 600);
    // A blow to the maximum shakes the battlefield, while the plain one above left it still.
    EXPECT_TRUE(map_.hasActions());
    EXPECT_FALSE(map_.outcome().clear);

    mother.onDamage(1000, {}, HullDamage::hp);
    EXPECT_DOUBLE_EQ(mother.hp, 0);
    EXPECT_EQ(mother.death, Death::removed);
    EXPECT_EQ(map_.outcome().clear, 0);
    // Counts each blow in full, 400 + 500 + 1000, although the last met only 600 hit points.
    EXPECT_DOUBLE_EQ(mother.sumDamage, 1900);
    // A dead ship uses up no more attackers.
    EXPECT_EQ(mother.onDamage(10, {}, HullDamage::hp), std::nullopt);
}

TEST_F(MotherTest, ShakesRestartedByHitsInQuickSuccessionLeaveTheBattlefieldWhereItWas) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    // Read before the first blow. If a restarted shake took the shifted place for its rest, each
    // of the five would push the battlefield further off.
    const Vec2 rest = map_.position();
    for (int hit = 0; hit < 5; ++hit) {
        mother.onDamage(10, {}, HullDamage::maxHp);
        frames(3);
        EXPECT_NE(map_.position(), rest) << "a hit of the maximum shakes the battlefield";
    }
    // Long enough for the last shake to run out undisturbed.
    frames(10);
    EXPECT_NEAR(map_.position().x, rest.x, 1e-9);
    EXPECT_NEAR(map_.position().y, rest.y, 1e-9);
}

TEST_F(MotherTest, ADuelLeavesTheEndOfTheFightToItsScene) {
    user_.isExpedition = true;
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.onDamage(5000, {}, HullDamage::hp);
    EXPECT_EQ(mother.death, Death::removed);
    // The ship dies as usual, but in an expedition it leaves the outcome unset.
    EXPECT_FALSE(map_.outcome().clear);
}

TEST_F(MotherTest, AHalfStrengthShieldLastsFiveSecondsAndStopsExactlyOneHit) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    ASSERT_TRUE(mother.openShield(SkillUse::freeOf(0.5)));
    EXPECT_TRUE(mother.isopenShield);
    // Turned to face the field, from half a hull off the screen's left edge, at the screen's middle height.
    ASSERT_TRUE(mother.shieldEffect());
    const Rect bubble = mother.shieldEffect()->boundsInParent();
    EXPECT_DOUBLE_EQ(mother.shieldEffect()->scale().x, -1);
    EXPECT_NEAR(bubble.x, -150, 1e-6);
    EXPECT_NEAR(bubble.center().y, screen::cy, 1e-6);
    EXPECT_GT(bubble.width, 0);
    // The shield destroys the attacker, keeps the maximum whole and is used up by it.
    EXPECT_EQ(mother.onDamage(300, {}, HullDamage::maxHp), Death::killedAutomatically);
    EXPECT_DOUBLE_EQ(mother.maxhp, 1100);
    EXPECT_FALSE(mother.isopenShield);
    EXPECT_EQ(mother.onDamage(300, {}, HullDamage::hp), Death::spentOnShip);
    // The cooldown runs through the shield's five seconds first.
    EXPECT_FALSE(mother.openShield(SkillUse::freeOf(0.5)));
    // The wait is 15 s from opening, five of shield and ten more. The early break does not shorten
    // it, since 14.9 s are still refused and 15.1 s are enough.
    step(framesFor(14.9));
    EXPECT_FALSE(mother.openShield(SkillUse::freeOf(1)));
    step(framesFor(0.2));
    EXPECT_TRUE(mother.openShield(SkillUse::freeOf(1)));
}

TEST_F(MotherTest, AShieldEndsWithItsLifetime) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.openShield(SkillUse::freeOf(0.5));
    // Lasts past 4.9 s and is gone by 5.1 s, with no hit to end it.
    step(framesFor(4.9));
    EXPECT_TRUE(mother.isopenShield);
    step(framesFor(0.2));
    EXPECT_FALSE(mother.isopenShield);
}

TEST_F(MotherTest, ALaserStrikesTheFieldAfterItsDelayAndIsReadyAgainAfterItsCooldown) {
    // Past the tutorial step up to which the laser costs nothing, so that the paid use is charged.
    user_.Newbie_Count = 10;
    Mother& mother = ship(loadout({"plain_101_1"}));
    Dummy& monster = dummy(Layer::monster, {1000, 500});
    Dummy& timed = dummy(Layer::monster, {1000, 600}, 8);
    Dummy& weakPoint = dummy(Layer::summonbullet, {1100, 500}, 9);
    // In this layer the camp decides: the opponent's is struck and the ship's own is spared.
    weakPoint.camp = Camp::opponent;
    Dummy& ownWeakPoint = dummy(Layer::summonbullet, {1100, 600}, 9);
    ownWeakPoint.camp = Camp::own;

    // A paid use takes place but answers as no free use.
    EXPECT_FALSE(mother.bigGun(SkillUse::paid()));
    EXPECT_EQ(host_.diamonds, std::vector<int>{5});
    // 43 frames are 1.43 s and the three after them reach 1.53 s, on either side of the 1.5 s
    // delay.
    step(framesFor(1.45));
    EXPECT_TRUE(monster.hits.empty());
    step(framesFor(0.1));
    ASSERT_EQ(monster.hits.size(), 1u);
    EXPECT_DOUBLE_EQ(monster.hits[0].dmg, 824);
    EXPECT_EQ(monster.hits[0].stun, 0.2);
    EXPECT_TRUE(monster.hits[0].automatic);
    EXPECT_EQ(monster.hits[0].camp, Camp::own);
    EXPECT_TRUE(timed.hits.empty());
    EXPECT_EQ(weakPoint.hits.size(), 1u);
    EXPECT_TRUE(ownWeakPoint.hits.empty());

    EXPECT_FALSE(mother.bigGun(SkillUse::freeOf(1))) << "refused while it cools down";
    // A paid use is refused during the cooldown as well, and then nothing is charged.
    mother.bigGun(SkillUse::paid());
    EXPECT_EQ(host_.diamonds.size(), 1u);
    // Makes 301 frames since the first shot, just over ten seconds.
    step(framesFor(8.5));
    EXPECT_TRUE(mother.bigGun(SkillUse::freeOf(1)));
    // The new shot still waits out its delay, so the earlier hit is the only one.
    EXPECT_EQ(monster.hits.size(), 1u);
}

TEST_F(MotherTest, PaidSkillsAreFreeUntilTheTutorialHasPassedTheirStep) {
    user_.Newbie_Count = 5;
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.bigGun(SkillUse::paid());
    mother.openShield(SkillUse::paid());
    // Past step 5, which frees the shield, but not step 6, which frees the laser.
    EXPECT_EQ(host_.diamonds, std::vector<int>{6});
}

TEST_F(MotherTest, ARamChargesAcrossTakesNoDamageAndGivesTheStationsBackAsTheyWere) {
    Mother& mother = ship(withStations(loadout({"plain_101_1"})));
    mother.setPosition({-170, -160});
    // Guns off and stations on gives the ram one of each to hand back.
    mother.setGunActive(false);
    ASSERT_TRUE(mother.isBatteryActive());
    ASSERT_TRUE(mother.crash(SkillUse::freeOf()));
    EXPECT_FALSE(mother.isGunActive());
    EXPECT_FALSE(mother.isBatteryActive());
    EXPECT_EQ(mother.onDamage(500, {}, HullDamage::hp), std::nullopt);
    // A tap during the ram takes effect; the ram still hands back only what it switched off.
    mother.setBatteryActive(true);
    EXPECT_TRUE(mother.isBatteryActive());
    // The stations end up off by hand, yet the ram switches them on again, because they were on
    // when it began.
    mother.setBatteryActive(false);
    EXPECT_FALSE(mother.isBatteryActive());
    step(framesFor(1.0));
    EXPECT_NEAR(mother.position().x, 780, 1);
    EXPECT_NEAR(mother.position().y, -172, 1);
    // 4.4 s after the start the ram is over and the ship is back at its starting x.
    step(framesFor(3.4));
    EXPECT_FALSE(mother.iscrash);
    EXPECT_NEAR(mother.position().x, -170, 1e-9);
    EXPECT_FALSE(mother.isGunActive());
    EXPECT_TRUE(mother.isBatteryActive());
    EXPECT_DOUBLE_EQ(mother.hp, mother.maxhp);
    EXPECT_FALSE(mother.crash(SkillUse::freeOf()));
    // Adds up to 60.4 s since the start, when the ram is ready again and the host has been told
    // once.
    step(framesFor(56));
    EXPECT_EQ(host_.ramsReady, 1);
    EXPECT_TRUE(mother.crash(SkillUse::freeOf()));
}

TEST_F(MotherTest, TheLastFreeRamTurnsThePriceTagIntoDiamonds) {
    // One free ram is left. It is used before any diamonds, even for a paid use.
    user_.collide = 1;
    Node& tag = scene_.add<Node>();
    host_.display.diamondBg = tag;
    Mother& mother = ship(loadout({"plain_101_1"}));
    EXPECT_FALSE(mother.crash(SkillUse::paid()));
    EXPECT_TRUE(mother.iscrash);
    EXPECT_EQ(host_.freeRamsSpent, 1);
    EXPECT_EQ(mother.freeRams(), 0);
    EXPECT_TRUE(host_.diamonds.empty());
    EXPECT_EQ(tag.childCount(), 2u);
}

TEST_F(MotherTest, AMonsterTouchingTheHullHurtsItAndIsSpent) {
    db::Monster row;
    row.code = "brute";
    row.hp = 100;
    row.damage = 50;
    db_.monsters.put("brute", row);
    Mother& mother = ship(loadout({"plain_101_1"}));
    // Set on the hull's centre, so they touch from the first step on. The blow takes the row's 50
    // off 1100.
    Monster& brute = map_.addObj(Monster::newMonster("brute", mother.shapeCenter(), map_));
    step();
    EXPECT_DOUBLE_EQ(mother.hp, 1050);
    EXPECT_EQ(brute.death, Death::spentOnShip);
}

TEST_F(MotherTest, ARamStrikesEachMonsterItTouchesOnceAfterItsDelay) {
    db::Monster row;
    row.code = "brute";
    row.hp = 1000;
    row.damage = 50;
    db_.monsters.put("brute", row);
    Mother& mother = ship(loadout({"plain_101_1"}));
    Monster& brute = map_.addObj(Monster::newMonster("brute", mother.shapeCenter(), map_));
    ASSERT_TRUE(mother.crash(SkillUse::freeOf()));
    frames(2);
    EXPECT_DOUBLE_EQ(brute.hp, 1000);
    frames(6);
    // Touching for all eight frames, the monster is still struck just once: 176 hit points remain.
    EXPECT_DOUBLE_EQ(brute.hp, 1000 - 824);
    EXPECT_DOUBLE_EQ(mother.hp, mother.maxhp);
}

TEST_F(MotherTest, ADeadShipFadesThenLosesAndARevivalRestoresItWithTheRamReady) {
    db::GunStorage slow = *db_.gunsStorage.find("charged_x");
    // A slow refill leaves room in the gun's store, so a charge that stands still can be told from
    // one that rises.
    slow.recoverEnergy = 0.5;
    db_.gunsStorage.put("charged_x", slow);
    Mother& mother = ship(loadout({"plain_101_1", "charged_101_1"}));
    mother.crash(SkillUse::freeOf());
    // Outlasts the ram of about 4.4 s, during which the blow below would have no effect.
    step(framesFor(4.5));
    mother.onDamage(5000, {}, HullDamage::hp);
    frames(1);
    EXPECT_TRUE(map_.layer(Layer::mother).empty());
    const double charge = mother.gun(Seat::machineGun)->storageValue();
    // The fade takes about two seconds; the ship counts as lost only after it.
    frames(61);
    EXPECT_TRUE(mother.lose);
    // The guns gain no charge while the ship is down.
    EXPECT_DOUBLE_EQ(mother.gun(Seat::machineGun)->storageValue(), charge);

    // The ship object outlives its removal from the layer, so the same one goes back in before it
    // is revived.
    map_.addObj(static_cast<Actor&>(mother));
    map_.reopen();
    mother.motherRetry();
    EXPECT_FALSE(mother.death);
    EXPECT_DOUBLE_EQ(mother.hp, 1200);
    // Only some seven seconds have passed since the last ram, far less than its cooldown, so the
    // revival must have reset it.
    EXPECT_TRUE(mother.crash(SkillUse::freeOf()));
    step(2);
    EXPECT_GT(mother.gun(Seat::machineGun)->storageValue(), charge);
}

TEST_F(MotherTest, AWonBattleStopsTheGuns) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.attack({900, 300});
    step(2, kEighth);
    mother.win();
    // Counted after the win, so shots fired before it do not matter and a new one would show.
    const std::size_t fired = bullets().size();
    step(20, kEighth);
    EXPECT_EQ(bullets().size(), fired);
    EXPECT_FALSE(mother.mainGun()->firing());
}

}  // namespace
}  // namespace ms::battle
