/*
 * Drives the battle tips by hand, without a battle, and reads the pictures on the scene to see
 * which tip is up. Tips of one wave come in the order of the list.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/battle/BattleTips.h"
#include "drive/Journey.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

TEST(BattleTipsTest, EachTipShowsOnceAtItsWaveUntilTheNextOrItsTimeIsUp) {
    Rig rig;
    Node& scene = rig.app().scene();
    const auto tipOf = [](const char* pic, int wave) { return db::NewbieTip{pic, {.wave = wave}}; };
    BattleTips tips({tipOf("aim", 1), tipOf("fire", 1), tipOf("sparta", 2)}, 20);
    const auto shown = [&scene] { return picturesOf(scene, "tip"); };

    tips.show(scene, 2);
    EXPECT_THAT(shown(), testing::ElementsAre("data/newbietips/sparta.png"));
    tips.show(scene, 1);
    EXPECT_THAT(shown(), testing::ElementsAre("data/newbietips/aim.png")) << "the next replaces it";
    rig.advance(15);
    // The first call brings up "fire"; the other two find their waves used up and leave it
    // standing.
    tips.show(scene, 1);
    tips.show(scene, 1);
    tips.show(scene, 2);
    EXPECT_THAT(shown(), testing::ElementsAre("data/newbietips/fire.png")) << "each once";
    // "fire" is now 19 of its 20 seconds old, while "aim" would have run out 14 seconds ago.
    rig.advance(19);
    EXPECT_EQ(shown().size(), 1U) << "the replaced tip's time does not cut the new one short";
    rig.advance(2);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace ms
