/*
 * Plays touches and long holds on the soul tiles of a general's level-up panel, then counts the
 * notices on screen and checks the player's record. Every test calls open first with its own admin
 * lines, because stock and levels have to be set before login.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"

namespace ms {
namespace {

constexpr const char* kShortage = "将魂不足，是否前往将魂召唤";
constexpr const char* kAtPlayer = "武将等级已满，提高主角等级可继续为武将升级";

/// Zhang Fei's level-up panel, opened by touch; the lines before login set up the souls and levels.
class SoulTiles : public testing::Test {
protected:
    // setup is spliced in between two newlines, so it holds whole script lines without a closing
    // one.
    void open(const std::string& setup) {
        journey.play("admin skip-tutorial \n admin clear 1 \n" + setup +
                     "\n login 张翼德 \n until scene MainScene \n tap gamble \n until scene EnlistScene \n"
                     "tap owned#1 \n until scene EnlistRisePrice \n tap levelUp \n until node heroUpgrade");
    }
    static std::size_t shown(const char* text) { return ScreenReader::find(text).size(); }

    Rig rig;
    Journey journey{rig};
};

TEST_F(SoulTiles, ATouchOnAnEmptyTileAsksForSoulsOnce) {
    open("admin level 30");
    journey.play("expect text x0 \n tap soul4");
    EXPECT_EQ(shown(kShortage), 1u);
}

TEST_F(SoulTiles, AHoldThatUsesUpTheStockSendsItAndItsLiftAsksForMore) {
    open("admin level 30 \n admin grant jh_1x_02 2");
    // The hold outlasts the two souls granted, so it ends on an empty tile.
    journey.play("hold soul1 2.5");
    EXPECT_EQ(shown(kShortage), 1u);
    journey.play("expect text x0 \n until user heros/1/lv > 1");
}

TEST_F(SoulTiles, AHoldThatRunsIntoThePlayersLevelSendsWhatItCountedAndItsLiftShowsTheCap) {
    open("admin level 3 \n admin grant jh_1x_02 8");
    // Eight souls are more than the way to level 3 needs, so the player's level stops the hold and
    // not the stock; the absent shortage notice confirms it.
    journey.play("hold soul1 3.5 \n until user heros/1/lv = 3");
    EXPECT_EQ(shown(kAtPlayer), 1u);
    EXPECT_EQ(shown(kShortage), 0u);
}

TEST_F(SoulTiles, AGeneralAtThePlayersLevelTakesNoStepWhileHeldAndItsLiftShowsTheCap) {
    open("admin level 10 \n admin heroes 10 \n admin grant jh_1x_02 8");
    const Vec2 tile = ScreenReader::placeOf(ScreenReader::reachable("soul1"));
    // Touches the engine directly, because the screen must be read between press and release.
    engine().touch(TouchPhase::began, tile, 0);
    rig.advance(1.5);
    EXPECT_EQ(shown(kAtPlayer), 0u) << "nothing pops up while the finger is down";
    engine().touch(TouchPhase::ended, tile, 0);
    rig.advance(0.5);
    EXPECT_EQ(shown(kAtPlayer), 1u);
    // All eight souls are left, so the hold spent none.
    journey.play("expect text x8");
}

}  // namespace
}  // namespace ms
