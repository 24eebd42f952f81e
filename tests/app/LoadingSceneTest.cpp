/*
 * Checks what LoadingScene::collect gathers for a battle, calling it directly without running a
 * scene. It returns the sets of skeletons and sounds to load and also fills in the BattleStart
 * passed to it. One test uses a default start and the other an endless one, where a first wave
 * must be drawn.
 */
#include <gmock/gmock.h>

#include "app/db/GunRows.h"
#include "app/db/ShipRows.h"
#include "app/rules/PreparedRecords.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/user/User.h"
#include "engine/base/Random.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::Contains;

TEST(LoadingScene, GathersTheFixedEffectsTheShipAndTheLineup) {
    const Database& database = testDatabase();
    const User user = PublicMethod::getInitialData(User{}, database);
    Random random;
    BattleStart start;
    const battle::ResourceSets sets = LoadingScene::collect(database, user, start, random);

    EXPECT_THAT(sets.skeletons, Contains("data/stage/xulitiao"));
    EXPECT_THAT(sets.skeletons, Contains("actor/skill/protect_hit"));
    EXPECT_THAT(sets.skeletons, Contains("actor/mother/" + database.motherShip.find(user.currBase)->res.body));
    for (const Seat seat : kSeats) {
        const Hero* hero = user.heroAt(seat);
        if (!hero) continue;
        // The skeleton's name is two lookups away: the hero's id finds his gun row, and that row's
        // resCode finds the resource row holding hero_res. Empty seats were skipped above.
        const db::Gun& row = *database.guns.find(hero->id);
        EXPECT_THAT(sets.skeletons, Contains("actor/hero/" + database.gunsRes.find(row.resCode)->hero_res));
    }
    EXPECT_THAT(sets.sounds, Contains("music/sound/fight/motherdie.wav"));
    EXPECT_FALSE(sets.sounds.contains("")) << "an empty sound entry adds nothing";
    // A default start draws no wave, so the pointer stays null.
    EXPECT_EQ(start.firstWave, nullptr);
}

TEST(LoadingScene, DrawsTheFirstEndlessWaveAndHandsOnItsSkeletons) {
    const Database& database = testDatabase();
    const User user = PublicMethod::getInitialData(User{}, database);
    Random random;
    BattleStart start{.kind = BattleKind::endless};
    const battle::ResourceSets sets = LoadingScene::collect(database, user, start, random);

    ASSERT_NE(start.firstWave, nullptr);
    EXPECT_EQ(start.jumpWaveNum, 1);
    // The loop below would pass on an empty list without checking anything, so the list must first
    // be shown to hold something.
    ASSERT_FALSE(start.resKeys.empty());
    for (const std::string& skeleton : start.resKeys) EXPECT_THAT(sets.skeletons, Contains(skeleton));
}

}  // namespace
}  // namespace ms
