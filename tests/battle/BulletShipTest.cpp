/*
 * Checks projectiles against the real mothership in place of the recording one: the hull's own
 * collision test, its loss of health and its aim. The rows are added in the constructor, before a
 * ship is made or a shot fired.
 */
#include "ShipFixture.h"
#include "app/battle/bullet/BulletFactory.h"

namespace ms::battle {
namespace {

/// Projectiles against the real motherships: their hull test, their damage and their aim.
class BulletShipTest : public ShipTest {
protected:
    BulletShipTest() {
        db_.bullets.put("spit",
                        db::BulletRow{.code = "spit", .res = "dot", .speed = 300, .effectTime = 2, .bulletType = 1});
        db::BulletRow trap{.code = "snare", .type = db::BulletKind::xianjing, .res = "dot"};
        trap.special.time = 3;
        db_.bullets.put("snare", trap);
    }
};

TEST_F(BulletShipTest, AMonsterBulletHurtsTheHullUnlessTheShipIsHidden) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    const Vec2 centre = mother.shapeCenter();
    const double full = mother.hp;
    map_.setHiding(true);
    // Fired from the middle of the hull, the shot touches it in the first step. One step is
    // therefore enough to show that hiding, and not distance, prevents the damage.
    BulletFactory::newBullet("spit", {.atk = 40}, centre, 0, &map_, Camp::hostile);
    step();
    EXPECT_EQ(mother.hp, full);
    map_.setHiding(false);
    BulletFactory::newBullet("spit", {.atk = 40}, centre, 0, &map_, Camp::hostile);
    step();
    EXPECT_LT(mother.hp, full);
}

TEST_F(BulletShipTest, ATrapGoesWhereTheShipAims) {
    Mother& mother = ship(loadout({"plain_101_1"}));
    // Attacking gives the ship its aim point, so it has to come before the trap is fired.
    mother.attack({700, 400});
    const std::vector<Actor*> made = BulletFactory::newBullet("snare", {.atk = 10}, {0, 0}, 0, &map_, Camp::own);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(mother.shoot.has_value());
    // The trap was fired from the origin, so standing at the aim point shows that the muzzle was
    // ignored.
    EXPECT_EQ(made.front()->position(), *mother.shoot);
}

}  // namespace
}  // namespace ms::battle
