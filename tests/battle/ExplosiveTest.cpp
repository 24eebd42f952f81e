#include "BulletFixture.h"
#include "app/battle/bullet/Explosive.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::ElementsAre;

/// A square of 100 centred on the projectile, whose picture is 20 by 20.
db::BlastBox centredBlast() {
    // The corner is given relative to the picture: from -40 a side of 100 reaches 60, whose
    // middle, 10, is also the middle of a picture of 20.
    return db::BlastBox{.boomRes = "boom.plist", .range = {100}, .centerPoint = {-40, -40}};
}

class ExplosiveTest : public BulletTest {
protected:
    // The lob differs from the shell only in isDesignatedlocations, so what the two do differently
    // comes from that flag.
    ExplosiveTest() {
        addRow("shell", BulletKind::baozha, [](db::BulletRow& row) {
            row.hitSound = "bang.wav";
            row.special.box = centredBlast();
        });
        addRow("lob", BulletKind::baozha, [](db::BulletRow& row) {
            row.hitSound = "bang.wav";
            row.special.box = centredBlast();
            row.special.isDesignatedlocations = true;
        });
        addRow("missile", BulletKind::zhuizong, [](db::BulletRow& row) {
            row.hitSound = "bang.wav";
            row.special.box = centredBlast();
        });
    }
};

TEST_F(ExplosiveTest, AContactShellDamagesItsSquareOnceWithSoundAndBlast) {
    Target& touched = monster({200, 300});
    // 40 above the line of flight is within the 50 that the square reaches, so this one is hurt
    // without being touched.
    Target& beside = monster({210, 340});
    Target& far = monster({300, 300});
    fire("shell", {100, 300});
    step(8);
    EXPECT_THAT(touched.hits, ElementsAre(100));
    EXPECT_THAT(beside.hits, ElementsAre(100));
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(sounds("bang.wav"), 1);
    EXPECT_EQ(effects(), 1);
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(ExplosiveTest, AContactShellEndingItsFlightDamagesQuietlyAndOnlyOnScreen) {
    Target& nearEnd = monster({740, 100});
    // This target is 600 ahead of its launch and the other 640, so distance does not spare it;
    // lying beyond the edge of the screen does.
    Target& pastEdge = monster({1700, 600});
    fire("shell", {100, 100});
    fire("shell", {1100, 600});
    step(60);
    EXPECT_THAT(nearEnd.hits, ElementsAre(100));
    EXPECT_TRUE(pastEdge.hits.empty());
    EXPECT_EQ(sounds("bang.wav"), 0);
    EXPECT_EQ(effects(), 0);
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(ExplosiveTest, AnAimedShellGoesOffOnceWhereItsSideAims) {
    Ship& ours = ship(Layer::mother, {60, 360});
    ours.aim = Vec2{600, 300};
    Target& atAim = monster({600, 300});
    fire("lob", {150, 360});
    // Checking after 59 steps and again after one more pins the blast to a single frame.
    step(59);
    EXPECT_TRUE(atAim.hits.empty());
    step(1);
    EXPECT_THAT(atAim.hits, ElementsAre(100));
    EXPECT_EQ(sounds("bang.wav"), 1);
    EXPECT_EQ(effects(), 1);

    // An aim behind the launch point sets it off in its first frame.
    ours.aim = Vec2{200, 500};
    Target& atLaunch = monster({400, 500});
    fire("lob", {400, 500});
    step();
    EXPECT_THAT(atLaunch.hits, ElementsAre(100));
}

TEST_F(ExplosiveTest, AMissileTurnsFasterTheNearerItIs) {
    const double dt = kStep;
    // This target is nearly straight up, about 90 degrees off, so the turning rate limits the turn
    // and not the bearing.
    Target& far = monster({100, 1100});
    auto& slow = fire<ZhuiZongBullet>("missile", {100, 100});
    slow.attackTarget(far);

    struct Case {
        double bearing;  // of the target from where the missile is after its first frame
        double turned;
    };
    // A bearing of 10 is within one frame's turn and is met exactly, without overshoot. At 40 the
    // missile is held to 15, on either side.
    const Case cases[] = {{10, 10}, {40, 15}, {-40, -15}};
    std::vector<ZhuiZongBullet*> near;
    for (const Case& row : cases) {
        // Rows at 400, 500 and 600 keep each missile away from the others' targets.
        const double y = 400 + 100 * static_cast<double>(near.size());
        // The missile moves 10 before it first turns, so the bearing is laid out from x = 110 and
        // not from the launch at 100.
        Target& target = monster(Vec2{110, y} + Vec2::fromAngle(toRadians(row.bearing)) * 50);
        auto& missile = fire<ZhuiZongBullet>("missile", {100, y});
        missile.attackTarget(target);
        near.push_back(&missile);
    }
    step();
    EXPECT_NEAR(slow.direction(), 30 * dt / (1.001 - dt / 2), 1e-9);
    for (std::size_t index = 0; index < near.size(); ++index)
        EXPECT_NEAR(near[index]->direction(), cases[index].turned, 1e-6) << cases[index].bearing;
}

TEST_F(ExplosiveTest, AMissileWithoutATargetPicksTheNearestOnScreenThatDoesNotRebound) {
    // At 150 away this is the nearest of all, and is passed over for being off the screen.
    monster({-50, 100});
    Target& mirror = monster({300, 100});
    mirror.rebound = true;
    Target& first = monster({600, 100});
    Target& second = monster({800, 100});
    auto& missile = fire<ZhuiZongBullet>("missile", {100, 100});
    step();
    EXPECT_EQ(missile.target(), &first);
    first.death = Death::killed;
    step();
    EXPECT_EQ(missile.target(), &second);
}

TEST_F(ExplosiveTest, AMissileBlowsUpOnContactWithoutASound) {
    Target& target = monster({300, 300});
    Target& beside = monster({300, 340});
    auto& missile = fire<ZhuiZongBullet>("missile", {240, 300});
    missile.attackTarget(target);
    step(3);
    EXPECT_THAT(target.hits, ElementsAre(100));
    EXPECT_THAT(beside.hits, ElementsAre(100));
    // The row does name a sound, as it does for the shell; a missile leaves it unplayed but still
    // shows the blast.
    EXPECT_EQ(sounds("bang.wav"), 0);
    EXPECT_EQ(effects(), 1);
}

TEST_F(ExplosiveTest, ASearchingMissileGoesOffOnItsOwnUnitWithoutHurtingIt) {
    Target& ally = unit({130, 100}, Camp::own);
    Target& grunt = monster({150, 130});
    fire<ZhuiZongBullet>("missile", {100, 100});
    // After one frame the missile is at 110 and meets its own unit. The monster is then 40 across
    // and 30 up from it, inside the reach of 50.
    step();
    EXPECT_TRUE(ally.hits.empty());
    EXPECT_THAT(grunt.hits, ElementsAre(100));
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(ExplosiveTest, AMonstersMissileTakesNoTargetAndPassesThrough) {
    Target& grunt = monster({130, 100});
    auto& missile = fire<ZhuiZongBullet>("missile", {100, 100}, 0, Camp::hostile);
    step(30);
    EXPECT_EQ(missile.target(), nullptr);
    EXPECT_TRUE(grunt.hits.empty());
    step(30);
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(ExplosiveTest, TheOpponentsMissileSteersAsAMirrorOfThePlayers) {
    // Taken from x = 990 because the opponent's missile flies towards smaller x; the cosine is
    // negated to mirror a bearing of 10.
    Target& target = monster(Vec2{990, 300} + Vec2{-std::cos(toRadians(10)), std::sin(toRadians(10))} * 50);
    auto& missile = fire<ZhuiZongBullet>("missile", {1000, 300}, 0, Camp::opponent);
    missile.attackTarget(target);
    step();
    EXPECT_NEAR(missile.x(), 990, 1e-9);
    EXPECT_NEAR(missile.direction(), 10, 1e-6);
    const Vec2 before = missile.position();
    step();
    // The stored direction stays 10 in the mirrored sense, while the real path runs at 180 - 10 =
    // 170. It takes a second step to see, since the first moves before turning.
    EXPECT_NEAR(toDegrees((missile.position() - before).angle()), 170, 1e-6);
}

}  // namespace
}  // namespace ms::battle
