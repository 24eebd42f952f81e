/*
 * Fires a laser emitter and chain lightning on the BulletTest battlefield and follows what they
 * leave there frame by frame. The fixture adds its rows before anything is fired and aims the
 * player's ship, whose aim point steers the laser. Two helpers collect the living segments and
 * links from the bullet layer, and the tests compare their number, place and ends with the hits
 * that the targets recorded.
 */
#include "BulletFixture.h"
#include "app/battle/bullet/Laser.h"
#include "app/battle/bullet/Lightning.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::ElementsAre;

class BeamTest : public BulletTest {
protected:
    BeamTest() {
        // Releases a "segment" every 0.1 seconds up to five, and lives for one second. The row
        // names the segment by its code, so that row may be added afterwards.
        addRow("laser", BulletKind::jiguang, [](db::BulletRow& row) {
            row.effectTime = 1;
            row.special.interval = {0.1};
            row.special.count = 5;
            row.special.bullet = "segment";
            row.special.resPos = {20, 0};
        });
        // Flies 20 px a step and passes through what it hits; after its first target it deals
        // half.
        addRow("segment", BulletKind::jiguangfushu, [](db::BulletRow& row) {
            row.speed = 600;
            row.effectTime = 1;
            row.special.isPenetrate = true;
            row.special.box = db::BlastBox{.ratio = 0.5};
        });
        // The factors apply in chain order: an attack of 100 deals 100, then 70, then 50. A jump
        // reaches at most 300 px.
        addRow("zap", BulletKind::shandian, [](db::BulletRow& row) {
            row.special.radio = {1, 0.7, 0.5};
            row.special.range = {300};
            row.special.effect = "zap.plist";
        });
        // Level with the muzzle that the laser tests use, so the beam starts out exactly
        // horizontal.
        ours_.aim = Vec2{800, 300};
    }

    std::vector<JiGuangFuShuBullet*> segments() const {
        std::vector<JiGuangFuShuBullet*> found;
        for (const auto& handle : map_.layer(Layer::bullet))
            if (auto* segment = dynamic_cast<JiGuangFuShuBullet*>(handle.get()); segment && !segment->death)
                found.push_back(segment);
        return found;
    }

    std::vector<Lightning*> links() const {
        std::vector<Lightning*> found;
        for (const auto& handle : map_.layer(Layer::bullet))
            if (auto* link = dynamic_cast<Lightning*>(handle.get()); link && !link->death) found.push_back(link);
        return found;
    }

    // A member initializer runs before the constructor's body, so the ship already exists when the
    // body sets its aim. It stands well below the line of fire.
    Ship& ours_ = ship(Layer::mother, {60, 600});
};

// Laser

TEST_F(BeamTest, AnEmitterReleasesItsCountOfSegmentsDuringItsLife) {
    auto& emitter = fire<JiGuangBullet>("laser", {200, 300});
    step(3);
    // Three steps add up to 0.1 seconds, yet the first segment comes in the fourth frame. The
    // fifth is out by frame 29, and frame 30 ends the emitter's one second.
    EXPECT_EQ(emitter.count(), 0);
    step(1);
    EXPECT_EQ(emitter.count(), 1);
    step(25);
    EXPECT_EQ(emitter.count(), 5);
    EXPECT_FALSE(emitter.spent());
    step(1);
    EXPECT_TRUE(emitter.spent());
}

TEST_F(BeamTest, SegmentsFollowTheRayToTheAimFromTheGunPoint) {
    auto& emitter = fire<JiGuangBullet>("laser", {200, 300});
    // The picture stands 20 px ahead of the muzzle by resPos, while the segments start from the
    // muzzle itself at 200.
    EXPECT_NEAR(emitter.x(), 220, 1e-9);
    step(10);
    std::vector<JiGuangFuShuBullet*> live = segments();
    ASSERT_FALSE(live.empty());
    // Frames four to ten make seven steps of flight, the frame of its making included, so the
    // first segment is at 200 + 140 = 340.
    const double ageOfFirst = 7 * kStep;  // made in the fourth frame
    EXPECT_NEAR(live[0]->x(), 200 + 600 * ageOfFirst, 1e-6);
    EXPECT_NEAR(live[0]->y(), 300, 1e-9);

    // An aim behind the gun turns the beam straight up, and the emitter's picture moves out a second offset.
    ours_.aim = Vec2{100, 600};
    step();
    EXPECT_NEAR(emitter.x(), 240, 1e-9);
    EXPECT_DOUBLE_EQ(emitter.goaldir, 90);
    live = segments();
    // Segments already in flight swing onto the new ray too, each keeping the distance it has
    // covered: the first is now eight steps, or 160 px, above the muzzle.
    for (JiGuangFuShuBullet* segment : live) EXPECT_NEAR(segment->x(), 200, 1e-6);
    EXPECT_NEAR(live[0]->y(), 300 + 600 * (ageOfFirst + kStep), 1e-6);
}

TEST_F(BeamTest, APiercingSegmentHitsEachTargetOnceTheLaterOnesReduced) {
    Target& first = monster({500, 300});
    Target& second = monster({600, 300});
    fire("laser", {200, 300});
    step(60);
    // Five segments pass: the first hits both, every later one has hit and reduces.
    EXPECT_THAT(first.hits, ElementsAre(100, 100, 100, 100, 100));
    // The reduction belongs to the segment and not to the target: each segment strikes the nearer
    // monster at 100 and then this one at 50.
    EXPECT_THAT(second.hits, ElementsAre(50, 50, 50, 50, 50));
}

// Lightning

TEST_F(BeamTest, AChainJumpsToTheNearestFreshMonsterWithFadingFactors) {
    Target& a = monster({200, 300});
    Target& b = monster({400, 300});
    Target& c = monster({600, 300});
    // The closest unit to the first monster, yet the chain must pass it by, as it is no monster of
    // the stage.
    Target& wild = unit({250, 330}, Camp::hostile);
    fire("zap", {150, 300});
    step(2);
    EXPECT_THAT(a.hits, ElementsAre(100));
    EXPECT_THAT(b.hits, ElementsAre(70));
    EXPECT_TRUE(c.hits.empty());
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0]->standsOn(), &a);
    EXPECT_EQ(links()[0]->pointsAt(), &b);
    // The second jump comes some frames after the first. One link is alive before and after it, so
    // the old link has gone by the time the new one stands.
    step(11);
    EXPECT_THAT(c.hits, ElementsAre(50));
    EXPECT_EQ(links().size(), 1u);
    step(11);
    EXPECT_TRUE(links().empty());
    // With no fresh monster left the chain ends, and it never turns back to one it has struck.
    EXPECT_THAT(a.hits, ElementsAre(100));
    EXPECT_TRUE(wild.hits.empty());
}

TEST_F(BeamTest, ALoneMonsterStartsNoChain) {
    Target& alone = monster({200, 300});
    fire("zap", {150, 300});
    step(2);
    EXPECT_THAT(alone.hits, ElementsAre(100));
    EXPECT_TRUE(links().empty());
}

TEST_F(BeamTest, AShipTouchedIsSparedButAChainMayStartOnIt) {
    Ship& theirs = ship(Layer::othermother, {700, 300});
    Target& near = monster({850, 300});
    // Gives the chain a further monster to go on to, 250 px from the near one and so within the
    // range of 300.
    monster({1100, 300});
    fire("zap", {630, 300});
    step();
    EXPECT_TRUE(theirs.hits.empty());
    // The ship uses up the first factor without being hurt, so the first monster of the chain
    // takes 70 and not 100.
    EXPECT_THAT(near.hits, ElementsAre(70));
    ASSERT_EQ(links().size(), 1u);
    EXPECT_EQ(links()[0]->standsOn(), &theirs);
}

TEST_F(BeamTest, RemovingAnEndOfTheChainEndsIt) {
    monster({200, 300});
    Target& b = monster({400, 300});
    monster({600, 300});
    fire("zap", {150, 300});
    step(2);
    ASSERT_EQ(links().size(), 1u);
    // Takes away the monster that the link points at; the next step must end the link and not
    // follow an actor that is gone.
    b.remove();
    step();
    EXPECT_TRUE(links().empty());
}

}  // namespace
}  // namespace ms::battle
