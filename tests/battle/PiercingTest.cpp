/*
 * Fires piercing and splitting bullets at targets placed around their path and compares the
 * recorded hits, the surviving bullets and their directions. The constructor adds rows that differ
 * in one respect at a time, such as full-length or ticking damage, or a splitter with or without a
 * piercing leg. Distances and frame counts fit together, at 30 frames a second, so a changed speed
 * or range in a row means new positions and step counts in the tests.
 */
#include "BulletFixture.h"
#include "app/battle/bullet/Piercing.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::ElementsAre;

class PiercingTest : public BulletTest {
protected:
    PiercingTest() {
        addRow("pierce", BulletKind::chuantou,
               [](db::BulletRow& row) { row.special.through = db::Pierce{.dis = 200, .speed = 600, .ratio = 0.5}; });
        // isFull drops the full first hit: the beam deals the reduced damage to its first target
        // too, 100 x 0.5 = 50.
        addRow("beam", BulletKind::chuantou, [](db::BulletRow& row) {
            row.special.through = db::Pierce{.isFull = true, .dis = 300, .speed = 300, .ratio = 0.5};
        });
        addRow("burner", BulletKind::chuantou, [](db::BulletRow& row) {
            row.special.through = db::Pierce{.isFull = true, .dis = 300, .speed = 30, .ratio = 0.5, .damTime = 0.21};
        });
        addRow("shard", BulletKind::jichu, [](db::BulletRow& row) { row.quotiety = 0.5; });
        addRow("splitter", BulletKind::fenlie, [](db::BulletRow& row) {
            row.special.through = db::Pierce{.dis = 100, .speed = 300, .ratio = 0.5};
            row.special.box = db::BlastBox{.range = {60}, .centerPoint = {-20, -20}};
            row.special.splitAngle = {-20, 20};
            row.special.splitBullet = "shard";
        });
        // Without a through entry this splitter has no piercing flight and bursts on its first
        // contact, where "splitter" travels on to its end.
        addRow("popper", BulletKind::fenlie, [](db::BulletRow& row) {
            row.special.box = db::BlastBox{.range = {60}, .centerPoint = {-20, -20}};
            row.special.splitAngle = {0};
            row.special.splitBullet = "shard";
        });
    }

    // Bullets marked dead can still sit in the layer, so they are filtered out here. The result
    // keeps the layer's order, which the fan test relies on when it indexes the children.
    std::vector<Bullet*> liveBullets() const {
        std::vector<Bullet*> live;
        for (const auto& handle : map_.layer(Layer::bullet))
            if (handle && !handle->death) live.push_back(dynamic_cast<Bullet*>(handle.get()));
        return live;
    }
};

TEST_F(PiercingTest, ThePiercedTakeFullThenReducedDamageOnceEach) {
    Target& first = monster({200, 300});
    Target& second = monster({200, 320});
    Target& onSecondLeg = monster({390, 300});
    Target& beyondReach = monster({440, 300});
    fire("pierce", {190, 300});
    // The piercing leg runs 200 units at 600 a second, or 20 a frame, so it takes 10 frames and 12
    // leave a margin. Starting near x = 200 it reaches the monster at 390 but not the one at 440.
    step(12);
    EXPECT_THAT(first.hits, ElementsAre(100));
    EXPECT_THAT(second.hits, ElementsAre(50));
    EXPECT_THAT(onSecondLeg.hits, ElementsAre(50));
    EXPECT_TRUE(beyondReach.hits.empty());
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(PiercingTest, AFullLengthProjectileHitsReducedOnceOrOnEveryTick) {
    Target& once = monster({250, 300});
    Ship& theirs = ship(Layer::othermother, {300, 500});
    fire("beam", {100, 300});
    fire("beam", {100, 500});
    // At 300 units a second the beam needs 30 frames for its 300 units, passing both targets on
    // the way.
    step(30);
    EXPECT_THAT(once.hits, ElementsAre(50));
    EXPECT_THAT(theirs.hits, ElementsAre(50));

    Target& stays = monster({100, 100});
    fire("burner", {100, 100});
    step(30);
    // One second holds four whole periods of 0.21 s (0.84 s) but not a fifth (1.05 s). The burner
    // moves only one unit a frame, so it stays on the monster throughout.
    EXPECT_THAT(stays.hits, ElementsAre(50, 50, 50, 50));
}

TEST_F(PiercingTest, ASplitterBreaksIntoItsFanWhereItsFlightEnds) {
    fire("splitter", {100, 100}, 10);
    step(60);
    const std::vector<Bullet*> children = liveBullets();
    ASSERT_EQ(children.size(), 2u);
    // Each split angle is added to the parent's direction of 10: 10 - 20 = -10, and 10 + 20 = 30
    // for the second child.
    EXPECT_EQ(children[0]->goaldir, -10);
    EXPECT_EQ(children[1]->goaldir, 30);
    // The child's quotiety of 0.5 scales the parent's 100.
    EXPECT_EQ(children[0]->damage, 50);
    // The child's goal is the point where the parent's flight ended, 600 units along its
    // direction, although the child itself heads elsewhere.
    const Vec2 end = Vec2{100, 100} + Vec2::fromAngle(toRadians(10)) * 600;
    EXPECT_NEAR(children[0]->goal.x, end.x, 1e-6);
    EXPECT_NEAR(children[0]->goal.y, end.y, 1e-6);
}

TEST_F(PiercingTest, ASplitterEndingOffScreenExplodesWithoutSplitting) {
    // The flight of 600 units from x = 1000 ends at 1600, past the right edge, where the blast
    // still hurts this monster.
    Target& pastEdge = monster({1600, 100});
    fire("splitter", {1000, 100});
    step(60);
    EXPECT_THAT(pastEdge.hits, ElementsAre(100));
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(PiercingTest, AContactSplitterBlowsUpOnTheFirstTargetAndSplits) {
    Target& touched = monster({200, 300});
    // This monster stands 40 units below the bullet's line, so only the blast reaches it.
    Target& beside = monster({200, 340});
    auto& popper = fire<FenLieBullet>("popper", {160, 300});
    step();
    EXPECT_EQ(popper.state(), FenLieBullet::State::split);
    EXPECT_THAT(beside.hits, ElementsAre(100));
    // The child is born inside the monster that set the burst off, and hits it in the same frame.
    EXPECT_THAT(touched.hits, ElementsAre(100, 50));
}

}  // namespace
}  // namespace ms::battle
