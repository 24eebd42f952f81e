#include "MonsterFixture.h"

namespace ms::battle {
namespace {

using PathTest = MonsterTest;

TEST_F(PathTest, AMonsterWalksItsLegsAtItsSpeedAndSnapsOntoEachPoint) {
    monsterRow("m", 100, 60);
    pathGroup("walk", db::PathType::once, {relativePath({{-100, 0}, {-100, 50}})});
    Monster& monster = spawn("m", {1000, 300}, "walk");
    EXPECT_EQ(monster.target(), (Vec2{900, 300}));
    monster.setMonsterLocation(0.5);
    EXPECT_DOUBLE_EQ(monster.x(), 970);
    monster.setMonsterLocation(1.0);
    EXPECT_DOUBLE_EQ(monster.x(), 910);
    // 30 more would pass the point: it snaps there and turns to the next leg.
    monster.setMonsterLocation(0.5);
    EXPECT_EQ(monster.position(), (Vec2{900, 300}));
    EXPECT_EQ(monster.target(), (Vec2{900, 350}));
    monster.setMonsterLocation(1.0);
    EXPECT_EQ(monster.position(), (Vec2{900, 350}));
    EXPECT_FALSE(monster.walking());
}

}  // namespace
}  // namespace ms::battle
