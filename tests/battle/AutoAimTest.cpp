/*
 * Checks that autoAimTarget gives nothing on an empty map, otherwise picks the nearest on-screen
 * monster, and passes over one with a rebound value when asked.
 */
#include "MonsterFixture.h"
#include "app/battle/stage/AutoAim.h"

namespace ms::battle {
namespace {

using AutoAimTest = MonsterTest;

TEST_F(AutoAimTest, TheNearestMonsterOnTheScreenIsTheTargetAndABombIsSparedOnlyWhenAsked) {
    const Vec2 gun{100, 360};
    EXPECT_EQ(autoAimTarget(map_, gun), std::nullopt);
    monsterRow("far");
    monsterRow("bomb").rebound = 800;
    spawn("far", {900, 360});
    spawn("bomb", {400, 360});
    // About 549 px from the gun, so it would beat the monster 800 px away if off-screen ones
    // counted.
    spawn("far", {200, 900});  // above the screen
    const std::optional<Vec2> plain = autoAimTarget(map_, gun);
    const std::optional<Vec2> spared = autoAimTarget(map_, gun, true);
    ASSERT_TRUE(plain && spared);
    EXPECT_NEAR(plain->x, 400, 60);
    EXPECT_NEAR(spared->x, 900, 60);
}

}  // namespace
}  // namespace ms::battle
