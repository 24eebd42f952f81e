/*
 * Fires traps at targets and ships and checks when they pulse, where they lie and whom they
 * strike. The constructor registers the trap rows, fire() puts one on the map, and step() advances
 * it at 30 frames a second. The aim of the ship ours_ steers the trap, so tests set it before
 * firing and change it later to make a trap move.
 */
#include "BulletFixture.h"
#include "app/battle/bullet/Trap.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::ElementsAre;

class TrapTest : public BulletTest {
protected:
    TrapTest() {
        db_.bulletRes.put("pad", db::BulletRes{.code = "pad", .collisionType = 0, .radius = 50});
        // Builds the function that fills a row. The inner lambda captures by value because it
        // outlives this call, and an empty extra step must be tested first, since calling an empty
        // std::function throws.
        const auto trap = [](double time, std::function<void(db::BulletSpecial&)> more = {}) {
            return [time, more](db::BulletRow& row) {
                row.res = "pad";
                row.special.time = time;
                // Gaps between pulses, not times since the start: they add up to 0.5, 1 and 2
                // seconds, which are frames 15, 30 and 60.
                row.special.interval = {0.5, 0.5, 1};
                row.special.effect = "spark.plist";
                if (more) more(row.special);
            };
        };
        addRow("snare", BulletKind::xianjing, trap(3));
        addRow("brief", BulletKind::xianjing, trap(1));
        addRow("stalker", BulletKind::xianjing, trap(10, [](db::BulletSpecial& special) {
                   special.isMove = true;
                   special.moveSpeed = 200;
               }));
        addRow("drifter", BulletKind::xianjing, trap(10, [](db::BulletSpecial& special) {
                   special.isMove = true;
                   special.moveSpeed = 200;
                   special.isInertia = true;
               }));
    }

    /// The frames, counted from 1, in which the target was struck.
    std::vector<int> pulseFrames(Target& target, int frames) {
        std::vector<int> struck;
        for (int frame = 1; frame <= frames; ++frame) {
            // Compares the hit count around a single step, so several hits within one frame still
            // yield one entry.
            const std::size_t before = target.hits.size();
            step();
            if (target.hits.size() > before) struck.push_back(frame);
        }
        return struck;
    }

    // This initializer runs before the constructor's body, so the ship is there before the trap
    // rows are added.
    Ship& ours_ = ship(Layer::mother, {60, 600});
};

TEST_F(TrapTest, ATrapGoesDownAtItsSidesAimAndPulsesAtItsGaps) {
    ours_.aim = Vec2{600, 300};
    Target& caught = monster({600, 300});
    auto& snare = fire<XianJingBullet>("snare", {100, 100});
    EXPECT_EQ(snare.position(), (Vec2{600, 300}));
    // The trap lasts 90 frames, but the gaps are not started over after the third pulse; a repeat
    // would strike again at frame 75.
    EXPECT_THAT(pulseFrames(caught, 100), ElementsAre(15, 30, 60));
    EXPECT_THAT(caught.hits, ElementsAre(100, 100, 100));
    EXPECT_FALSE(caught.last.stun.has_value());
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(TrapTest, AShortTrapEndsBeforeItsLaterPulses) {
    Target& caught = monster({300, 300});
    auto& brief = fire<XianJingBullet>("brief", {300, 300});
    // The one-second life ends at frame 30, and the pulse due on that same frame still counts. The
    // third, due at frame 60, never comes.
    EXPECT_THAT(pulseFrames(caught, 40), ElementsAre(15, 30));
    EXPECT_EQ(brief.pulses(), 2);
}

TEST_F(TrapTest, WithoutAnAimTheTrapStaysWhereItWasPut) {
    auto& stalker = fire<XianJingBullet>("stalker", {300, 300});
    step(30);
    EXPECT_EQ(stalker.position(), (Vec2{300, 300}));
}

TEST_F(TrapTest, AFollowingTrapDropsItsOldMoveForANewAim) {
    ours_.aim = Vec2{300, 300};
    auto& stalker = fire<XianJingBullet>("stalker", {0, 0});
    step();
    ours_.aim = Vec2{700, 300};
    step(30);
    // At 200 a second, 30 frames carry the trap from 300 to 500, and the next 30 bring it to the
    // new aim, where it stays.
    EXPECT_NEAR(stalker.x(), 500, 1e-6);
    step(30);
    EXPECT_NEAR(stalker.x(), 700, 1e-6);
    step(5);
    EXPECT_NEAR(stalker.x(), 700, 1e-6);
}

TEST_F(TrapTest, WithInertiaTheMovesAddUp) {
    const Vec2 a{300, 300}, b{700, 300};
    ours_.aim = a;
    auto& drifter = fire<XianJingBullet>("drifter", {0, 0});
    step();
    ours_.aim = b;
    step(15);
    const Vec2 whenItCameBack = drifter.position();
    EXPECT_NEAR(whenItCameBack.x, 400, 1e-6);
    ours_.aim = a;
    step(90);
    // The move back is measured from x 400 and adds -100, while the first move still has 300 to
    // go. Both run to their end, so the trap rests at 400 - 100 + 300 = 600, not at the aim's 300.
    const Vec2 rest = a + (b - whenItCameBack);
    EXPECT_NEAR(drifter.x(), rest.x, 1e-6);
    EXPECT_NEAR(drifter.y(), rest.y, 1e-6);
}

TEST_F(TrapTest, ATrapStrikesShipsItMayHitWithTheEffectOnThem) {
    Ship& theirs = ship(Layer::othermother, {900, 300});
    auto& snare = fire<XianJingBullet>("snare", {900, 300});
    step(15);
    EXPECT_THAT(theirs.hits, ElementsAre(100));
    EXPECT_TRUE(ours_.hits.empty());
    EXPECT_EQ(snare.pulses(), 1);
    EXPECT_EQ(theirs.childCount(), 2u);  // its picture and the spark
}

TEST_F(TrapTest, AQueryInsideAHitLeavesEachTargetStruckOncePerPulse) {
    // Wide enough to span many cells; its hit runs a query of its own, as a death blast would.
    Target& giant = monster({300, 300}, 120);
    Target& other = monster({360, 300}, 120);
    for (Target* target : {&giant, &other})
        target->onHit = [this](Target& self) {
            // The inner query covers both monsters while the trap's own pulse is still going
            // through its targets. If it disturbed the record of who was already struck, a target
            // could appear twice in its hits.
            map_.queryObjectWithRadius(self, 200, [](Actor&) {}, {Layer::monster});
        };
    fire("snare", {330, 300});
    step(15);
    EXPECT_THAT(giant.hits, ElementsAre(100));
    EXPECT_THAT(other.hits, ElementsAre(100));
}

}  // namespace
}  // namespace ms::battle
