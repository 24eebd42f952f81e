/*
 * Checks a bullet that flies out and returns, and one that jumps from target to target with a
 * damage factor for each. The frame counts are exact: speeds and distances are chosen so that the
 * turn, the return and the end of a jump fall on known frames of a thirtieth of a second.
 */
#include "BulletFixture.h"
#include "app/battle/bullet/Rebounding.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::ElementsAre;

class ReboundingTest : public BulletTest {
protected:
    ReboundingTest() {
        addRow("boomerang", BulletKind::huixuan, [](db::BulletRow& row) {
            // Stopping from 1200 within 300 units takes a deceleration of 1200² / (2 x 300) = 2400
            // a second, which is 80 a frame and 15 frames in all.
            row.speed = 1200;
            row.special.maxDistance = 300;
        });
        addRow("bouncer", BulletKind::tanshe, [](db::BulletRow& row) {
            row.special.radio = {1, 0.8, 0.6};
            row.special.range = {200};
        });
    }
};

TEST_F(ReboundingTest, ABoomerangSlowsTurnsAtItsDistanceAndComesBack) {
    Target& passed = monster({250, 300});
    auto& boomerang = fire<HuiXuanBullet>("boomerang", {100, 300});
    step(15);
    EXPECT_NEAR(boomerang.speed(), 0, 1e-9);
    // The speed drops before each move, so the frames sum to 80 x (14 + ... + 0) / 30 = 280 units,
    // slightly short of 300.
    EXPECT_NEAR(boomerang.x(), 380, 1e-9);
    EXPECT_EQ(boomerang.state(), HuiXuanBullet::State::outbound);
    step();
    EXPECT_EQ(boomerang.state(), HuiXuanBullet::State::returning);
    EXPECT_NEAR(boomerang.speed(), 80, 1e-9);
    // Gaining 80 a frame, the way back of 280 units takes 14 frames, the turning frame included.
    // The bullet is still present then and goes in the frame after.
    step(13);
    EXPECT_EQ(bullets(), 1u);
    step();
    EXPECT_EQ(bullets(), 0u);
    // The monster is passed on the way out and again on the way back, but is hit once.
    EXPECT_THAT(passed.hits, ElementsAre(100));
}

TEST_F(ReboundingTest, ABouncerTakesItsFactorsFromTargetToTarget) {
    Target& a = monster({200, 300});
    Target& b = monster({300, 300});
    Target& c = monster({400, 300});
    Target& d = monster({500, 300});
    fire("bouncer", {150, 300});
    step(40);
    EXPECT_THAT(a.hits, ElementsAre(100));
    EXPECT_THAT(b.hits, ElementsAre(80));
    EXPECT_THAT(c.hits, ElementsAre(60));
    // The fourth monster is within the range of 200, but the three factors are used up.
    EXPECT_TRUE(d.hits.empty());
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(ReboundingTest, TwoTouchedAtOnceShareAFactorAndOneBounceFollows) {
    Target& a = monster({200, 300});
    Target& b = monster({200, 320});
    Ship& theirs = ship(Layer::othermother, {300, 300});
    auto& bouncer = fire<TanSheBullet>("bouncer", {190, 300});
    step();
    EXPECT_THAT(a.hits, ElementsAre(100));
    EXPECT_THAT(b.hits, ElementsAre(100));
    // Nothing is left to bounce to: a ship is never a candidate.
    EXPECT_TRUE(theirs.hits.empty());
    EXPECT_EQ(bouncer.jumpCount(), 0);
    EXPECT_TRUE(bouncer.spent());
}

TEST_F(ReboundingTest, ABounceLegChasingATargetThatMovesEndsAfterItsRadius) {
    monster({200, 300});
    // The runner stands exactly 200 from the first monster, near enough to be chosen as the next
    // target.
    Target& runner = monster({400, 300});
    auto& bouncer = fire<TanSheBullet>("bouncer", {160, 300});
    step();
    ASSERT_EQ(bouncer.jumpCount(), 1);
    runner.setPosition({400, 700});
    runner.sizeDirty();
    const Vec2 from = bouncer.position();
    step(21);
    EXPECT_EQ(bullets(), 1u);
    // 21 frames at 10 units cover 210 along x, so the bullet kept its course and did not turn
    // after the runner. It outlives the radius of 200 by that last step and is gone on the next.
    EXPECT_NEAR(bouncer.x() - from.x, 210, 1e-6);
    step();
    EXPECT_EQ(bullets(), 0u);
    EXPECT_TRUE(runner.hits.empty());
}

}  // namespace
}  // namespace ms::battle
