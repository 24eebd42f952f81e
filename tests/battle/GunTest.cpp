/*
 * Checks the main gun's firing cycle, its swaps and its damage, both on the field and in the queue
 * of actions meant for a live opponent. An aim starts a cycle, the shot leaves a fifth of the way
 * in, and lifting the finger only prevents the next cycle. Most tests step by an eighth of a
 * second, so a cycle of half a second is four frames and the first shot falls on the second.
 * Reported actions share one running order number across their separate lists. The last suite
 * applies one damage factor at a time to the same plain shot.
 */
#include <functional>

#include "ShipFixture.h"

namespace ms::battle {
namespace {

class GunTest : public ShipTest {};

/// The frames, counted from 1, on which the battlefield got new projectiles.
std::vector<int> shotFrames(ShipTest& test, const std::function<std::size_t()>& count, int frames,
                            const std::function<void(int)>& step) {
    std::vector<int> found;
    std::size_t before = count();
    for (int frame = 1; frame <= frames; ++frame) {
        step(frame);
        if (count() > before) found.push_back(frame);
        // The base follows the count down as well as up, so projectiles that vanish do not mask a
        // shot in a later frame.
        before = count();
    }
    (void)test;
    return found;
}

TEST_F(GunTest, ANormalShotLeavesAFifthIntoEachCycleWithTheRateTimesTheInterval) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.attack({900, 300});
    // The cycle starts on frame 1, the countdown 0.5 - 0.125 reaches 0.8 x 0.5 on frame 2; cycles are 4 frames.
    const auto frames = shotFrames(
        *this, [&] { return bullets().size(); }, 10, [&](int) { step(1, kEighth); });
    EXPECT_EQ(frames, (std::vector<int>{2, 6, 10}));
    // 64 a second over 0.5 s, times the bullet's factor 1.
    for (const Bullet* bullet : bullets()) EXPECT_DOUBLE_EQ(bullet->damage, 32);
    EXPECT_EQ(bulletCodes().front(), "shot");
}

TEST_F(GunTest, LiftingTheFingerStillReleasesTheCyclesShotAndStartsNoOther) {
    ActionQueue queue;
    map_.setActions(&queue);
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.attack({900, 300});
    // One step starts the cycle but does not reach the shot, so the finger is lifted between the
    // two.
    step(1, kEighth);
    mother.stopAttack();
    step(12, kEighth);
    EXPECT_EQ(bullets().size(), 1u);
    // Aim, stop, the shot's charge state, its aim and the stop after it, numbered in order.
    ASSERT_EQ(queue.attack.size(), 4u);
    EXPECT_EQ(queue.attack[0].order, 1);
    EXPECT_TRUE(queue.attack[0].isAttack);
    EXPECT_EQ(queue.attack[1].order, 2);
    EXPECT_FALSE(queue.attack[1].isAttack);
    ASSERT_EQ(queue.otherStorageSkill.size(), 1u);
    EXPECT_EQ(queue.otherStorageSkill[0].order, 3);
    EXPECT_EQ(queue.attack[2].order, 4);
    EXPECT_TRUE(queue.attack[2].isAttack);
    EXPECT_FALSE(queue.attack[3].isAttack);
    EXPECT_EQ(queue.pvporder, 5);
}

TEST_F(GunTest, AnAimBehindTheMuzzleShootsStraightUpNeverBackwards) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.attack({-500, 2000});
    step(2, kEighth);
    // The direction is optional, so it is checked for a value before it is read.
    ASSERT_TRUE(mother.mainGun()->dir);
    EXPECT_DOUBLE_EQ(*mother.mainGun()->dir, 90);
}

TEST_F(GunTest, HidingFreezesTheCountdownWhereItStands) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    mother.attack({900, 300});
    step(1, kEighth);
    const double left = mother.mainGun()->atkSpeed();
    map_.setHiding(true);
    // These 20 steps last 2.5 seconds, five whole cycles, so a countdown that still ran would have
    // fired.
    step(20, kEighth);
    EXPECT_DOUBLE_EQ(mother.mainGun()->atkSpeed(), left);
    EXPECT_TRUE(bullets().empty());
    map_.setHiding(false);
    // One step is enough, because the countdown goes on from where it stood: this is the second
    // counted frame, when the shot is due.
    step(1, kEighth);
    EXPECT_EQ(bullets().size(), 1u);
}

TEST_F(GunTest, AGunSwappedOutBeforeItsShotLosesItAndTheNewMainGunWaitsForAnAim) {
    Mother& mother = ship(loadout({"plain_101_1", "charged_101_1"}));
    Gun& first = *mother.mainGun();
    mother.attack({900, 300});
    step(1, kEighth);
    mother.changeGun(Seat::machineGun);
    // Swapping exchanges the seats and not the guns, so the reference taken earlier still means
    // the same gun, now in the side seat.
    EXPECT_EQ(mother.gun(Seat::machineGun), &first);
    EXPECT_FALSE(first.isMain());
    EXPECT_FALSE(first.visible());
    EXPECT_TRUE(mother.mainGun()->isMain());
    EXPECT_FALSE(mother.mainGun()->shooting);
    // Eight steps cover two full cycles, which shows that the shot is lost and not merely late,
    // and that the earlier aim does not pass to the new main gun.
    step(8, kEighth);
    EXPECT_TRUE(bullets().empty());
    EXPECT_FALSE(first.firing());
}

TEST_F(GunTest, ASwapTellsALiveOpponentTheIncomingGunsChargeAndThenTheSeatInTheFramesOrder) {
    ActionQueue queue;
    map_.setActions(&queue);
    Mother& mother = ship(loadout({"plain_101_1", "charged_101_1", "plain_101_1"}));
    // Taken before the swap, since afterwards this seat holds the gun that was the main one.
    const Gun& incoming = *mother.gun(Seat::missile);
    mother.attack({900, 300});
    step(2, kEighth);
    ASSERT_FALSE(bullets().empty()) << "the main gun has fired";
    const int before = queue.pvporder;
    mother.changeGun(Seat::missile);
    const ChargeAction& charge = queue.otherStorageSkill.back();
    // The charge is numbered ahead of the seat change, so a receiver that follows the order knows
    // the incoming gun's charge before it swaps.
    EXPECT_EQ(charge.order, before + 1);
    EXPECT_EQ(charge.gunId, incoming.hero().id);
    ASSERT_EQ(queue.changeHorses.size(), 1u);
    EXPECT_EQ(queue.changeHorses[0].order, before + 2);
    EXPECT_EQ(queue.changeHorses[0].location, Seat::missile);
    // The opponent's ship swaps on the peer's word and tells nobody.
    OtherMother& other = opponent(loadout({"plain_101_1", "plain_101_1"}));
    other.changeGun(Seat::machineGun);
    EXPECT_EQ(queue.pvporder, before + 2);
}

TEST_F(GunTest, ASkillBulletReplacesTheNormalOneAndIsReported) {
    // The list is read by level: the skill is carried at level 1 and so takes the first entry.
    db_.gunSkill.put(301, db::GunSkill{.id = 301, .replaceBullet = {"skill"}});
    ActionQueue queue;
    map_.setActions(&queue);
    Loadout side = loadout({"plain_101_1"});
    side.teams[Seat::mainGeneral]->skills = {{301, 1}};
    Mother& mother = ship(side);
    mother.attack({900, 300});
    step(2, kEighth);
    EXPECT_EQ(bulletCodes(), std::vector<std::string>{"skill"});
    ASSERT_EQ(queue.otherGunSkill.size(), 1u);
    EXPECT_EQ(queue.otherGunSkill[0].bulletCode, "skill");
}

TEST_F(GunTest, TheOpponentsNextShotTakesTheSkillBulletThatTheLiveOpponentReported) {
    OtherMother& other = opponent(loadout({"plain_101_1"}));
    map_.queueGunSkill("skill");
    other.setAttack({100, 300});
    step(2, kEighth);
    EXPECT_EQ(bulletCodes(), std::vector<std::string>{"skill"});
    // The reported code serves one shot and is then cleared, so it cannot turn later shots into
    // skill bullets too.
    EXPECT_TRUE(map_.pvp().pvpGunSkillCode.empty());
    // Its guns face the other way: the projectile leaves towards smaller x.
    ASSERT_TRUE(other.mainGun()->dir);
    EXPECT_GT(std::abs(*other.mainGun()->dir), 90);
    EXPECT_EQ(bullets().front()->camp, Camp::opponent);
}

struct DamageCase {
    // It becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Runs before the ship is built, so changes to the loadout and the tables are in place when
    // the guns are made.
    std::function<void(ShipTest&, Loadout&, User&, Map&, ShipHost&)> setUp;
    double expected;
};

class GunDamageTest : public ShipTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(GunDamageTest, EachFactorOfTheDamagePipeline) {
    Loadout side = loadout({"plain_101_1"});
    GetParam().setUp(*this, side, user_, map_, host_);
    Mother& mother = ship(side);
    mother.attack({900, 300});
    // The first shot is out after two of these eight steps, and front() picks that one even if a
    // second has followed.
    step(8, kEighth);
    ASSERT_FALSE(bullets().empty());
    EXPECT_DOUBLE_EQ(bullets().front()->damage, GetParam().expected);
}

// The plain shot is 64 x 0.5 = 32.
INSTANTIATE_TEST_SUITE_P(
    Factors, GunDamageTest,
    testing::Values(
        DamageCase{"star",
                   [](ShipTest&, Loadout& side, User&, Map&, ShipHost&) { side.teams[Seat::mainGeneral]->star = 2; },
                   48},
        DamageCase{"controlStation",
                   [](ShipTest&, Loadout& side, User&, Map&, ShipHost&) { side.position[Station::control] = true; },
                   32 * 1.2},
        DamageCase{"talent",
                   [](ShipTest& test, Loadout& side, User&, Map& map, ShipHost&) {
                       auto& db = const_cast<Database&>(map.context().db);
                       db.talent.put("t13", db::TalentRow{.code = "t13", .id = 13, .talent = 13, .acton = {5}});
                       // Level 1 picks the first value of the row, 5, which is added and not
                       // multiplied: 32 + 5 = 37.
                       side.talent = {{13, 1}};
                       (void)test;
                   },
                   37},
        DamageCase{"rush", [](ShipTest&, Loadout&, User&, Map& map, ShipHost&) { map.startRush(); }, 42},
        DamageCase{"duelRatio",
                   [](ShipTest&, Loadout&, User& user, Map&, ShipHost& host) {
                       user.isExpedition = true;
                       // The host supplies the ratio, and half of the plain shot is 16.
                       host.factors = DuelFactors{.ratio = 0.5};
                   },
                   16}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ms::battle
