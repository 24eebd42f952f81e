// A battle's background, built from its layer list.
#include "app/common/Helper.h"
#include "app/db/StageScript.h"
#include "engine/platform/Audio.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

class BackgroundTest : public EngineTest {
protected:
    // The scene takes ownership of the built background, so the returned reference stays usable
    // for the whole test.
    Node& build(std::vector<db::BackgroundLayer> layers) { return scene_.adopt(Helper::createStage(layers)); }
};

TEST_F(BackgroundTest, AScrollingLayerCoversOneScreenInItsPeriodAndStartsAgainWithoutAGap) {
    Node& background = build({{.fn = "data/stage/map01/layer04.png", .position = {300, 450}, .dt = 40}});
    ASSERT_EQ(background.childCount(), 1u);
    Node& strip = *background.children().front();
    // A copy a screen to the right fills the place that the first leaves.
    std::vector<double> copies;
    for (Node* copy : strip.children()) copies.push_back(copy->x());
    EXPECT_THAT(copies, testing::ElementsAre(300, 300 + screen::width));
    engine_.advance(20);
    // With dt 40 the strip crosses one screen width in 40 seconds, so after 20 it has moved half a
    // width to the left.
    EXPECT_NEAR(strip.x(), -screen::width / 2, 1);
    engine_.advance(20.5);
    // 40.5 seconds have passed in all: one full period and half a second more, and 0.5 / 40 is
    // 1/80 of a width.
    EXPECT_NEAR(strip.x(), -screen::width / 80, 1) << "back at the start, half a second on";
}

// A negative dt turns the direction round, so the gap opens on the left and the copy has to wait
// there.
TEST_F(BackgroundTest, ALayerScrollingRightHasItsCopyAScreenToTheLeft) {
    Node& strip =
        *build({{.fn = "data/stage/map01/layer04.png", .position = {300, 450}, .dt = -40}}).children().front();
    std::vector<double> copies;
    for (Node* copy : strip.children()) copies.push_back(copy->x());
    EXPECT_THAT(copies, testing::ElementsAre(300, 300 - screen::width));
    engine_.advance(20);
    EXPECT_NEAR(strip.x(), screen::width / 2, 1);
}

TEST_F(BackgroundTest, OnlyAStandingMusicEntryChangesTheMusic) {
    engine_.audio().playMusic("music/music/map01.mp3", true);
    // A layer without a bgm leaves the running music alone.
    build({{.fn = "data/stage/spartaBg/1.png", .dt = 0.7}});
    EXPECT_EQ(engine_.audio().music(), "music/music/map01.mp3");
    build({{.fn = "data/stage/spartaBg/2.png", .dt = 1, .bgm = "music/music/map05.mp3"}});
    EXPECT_EQ(engine_.audio().music(), "music/music/map01.mp3") << "a scrolling entry plays nothing";
    // Names the same track as the entry before it, but has no picture and no dt. That difference
    // in form is what lets it change the music.
    build({{.bgm = "music/music/map05.mp3"}});
    EXPECT_EQ(engine_.audio().music(), "music/music/map05.mp3");
}

}  // namespace
}  // namespace ms
