#include <gmock/gmock.h>

#include "app/db/Database.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/StarBoard.h"
#include "app/scenes/battle/TimedChests.h"
#include "app/scenes/results/ResultParts.h"
#include "app/user/User.h"
#include "support/EngineTest.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

TEST(BattleDisplay, CountdownsReadAsThePlayerExpects) {
    const struct {
        double seconds;
        std::string chest;
        std::string star;
    } cases[] = {
        {65, " 1:05", "01:05"},  {64.2, " 1:05", "01:04"},  // a chest rounds up, a star drops the fraction
        {0.2, " 0:01", "00:00"}, {-3, " 0:00", "00:00"},   {600, "10:00", "10:00"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(chestCountdown(entry.seconds), entry.chest) << entry.seconds;
        EXPECT_EQ(minutesAndSeconds(entry.seconds), entry.star) << entry.seconds;
    }
}

class HullReadout : public EngineTest {
protected:
    battle::HostDisplay display;
    BattleHud& hud = scene_.add<BattleHud>(display, false, false);
};

// Bars and the marker of the lowered maximum only: no numbers.
TEST_F(HullReadout, TheMarkerFollowsTheLoweredMaximumOnceTheStartingHullIsKnown) {
    Node& cork = *hud.find("hull")->find("cork");
    const double full = cork.x();
    hud.updateHP(50, 80, 0);
    EXPECT_DOUBLE_EQ(cork.x(), full) << "nothing before the hull's start is known";
    hud.updateHP(50, 80, 100);
    EXPECT_DOUBLE_EQ(cork.x(), 60 + 2 * 80);
    const auto noNumbers = [](const Node& node, const auto& under) -> void {
        EXPECT_EQ(node.shownText().find('/'), std::string::npos) << node.name() << " " << node.shownText();
        for (const Node* child : node.children()) under(*child, under);
    };
    noNumbers(hud, noNumbers);
}

// The hull and the money stand bare on the top bar, as the energy bar does; the ram's plate holds the free count alone.
TEST_F(HullReadout, TheHudTheEnergyPanelAndTheRamPlateHoldOnlyTheirOwnPieces) {
    EXPECT_THAT(picturesOf(hud), ::testing::AllOf(::testing::Not(::testing::Contains("data/stage/hpBg.png")),
                                                  ::testing::Not(::testing::Contains("data/stage/moneyBg.png"))));
    EXPECT_THAT(picturesOf(scene_.add<SpartaPanel>([] {})),
                ::testing::Not(::testing::Contains("data/stage/energy_bg.png")));
    User user;
    user.collide = 2;
    const Database database;
    auto& controls = scene_.add<ShipControls>(display, database, user, ShipControlsMode{}, ShipControls::Hooks{});
    std::vector<std::string> texts;
    for (const Label* label : allUnder<Label>(*controls.find("ramPrice"))) texts.push_back(label->shownText());
    EXPECT_THAT(texts, ::testing::ElementsAre("2"));
}

class RisingBonus : public EngineTest {};

// The win and lose boxes' bonus rises 60 and goes; the endless panel's rises 40 and fades as it goes.
TEST_F(RisingBonus, EachResultRisesAndEndsItsBonusAsItsOwnScreenDoes) {
    const struct {
        double rise;
        bool fades;
        double halfwayOpacity;
    } cases[] = {{60, false, 255}, {40, true, 127.5}};
    for (const auto& recipe : cases) {
        Node& parent = scene_.add();
        showRisingBonus(parent, {100, 100}, "12", recipe.rise, recipe.fades);
        engine_.advance(1.5);
        const Node* label = parent.find("bonus");
        ASSERT_TRUE(label);
        EXPECT_NEAR(label->y(), 100 + recipe.rise / 2, 2);
        EXPECT_NEAR(label->opacity(), recipe.halfwayOpacity, 10) << recipe.rise;
        engine_.advance(0.6);
        EXPECT_FALSE(parent.find("bonus"));
    }
}

class ScoreStrip : public EngineTest {};

TEST_F(ScoreStrip, PutsACommaEveryThreeDigitsAndEndsAtItsOrigin) {
    const auto strip = EndlessScoreShow(1234567);
    const std::vector<Node*> parts = strip->children();
    ASSERT_EQ(parts.size(), 9u) << "seven digits and two commas";
    EXPECT_DOUBLE_EQ(parts.front()->x(), 0) << "the last digit stands at the origin";
    // Right to left: 40 units a digit, 39 for a comma and for the digit after it.
    EXPECT_DOUBLE_EQ(parts[1]->x(), -40);
    EXPECT_DOUBLE_EQ(parts[2]->x(), -80);
    EXPECT_DOUBLE_EQ(parts[3]->x(), -119);
    EXPECT_DOUBLE_EQ(parts[4]->x(), -158);
    EXPECT_EQ(EndlessScoreShow(999)->childCount(), 3u);
}

}  // namespace
}  // namespace ms
