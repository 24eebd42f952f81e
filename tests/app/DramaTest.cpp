#include "app/db/TextRows.h"
#include "app/scenes/story/Drama.h"
#include "engine/widgets/Control.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

// Counts the calls that a drama makes on its host. The name starts as the battle's; a test that
// wants another kind of host overwrites it before showing the drama.
struct Host : StoryHost {
    void dramaShow() override { ++offers; }
    void resume() override { ++resumes; }
    std::string hostName() const override { return name; }
    void skipStories() override { ++skips; }
    std::string name = Drama::kBattle;
    int offers = 0;
    int resumes = 0;
    int skips = 0;
};

class DramaTest : public EngineTest {
protected:
    Drama& show(const db::Story& row) {
        // The row is kept in the fixture, so what the drama is given outlives the temporary that a
        // test passes in.
        story = row;
        return scene_.add<Drama>(story, host).atZ(Drama::kZ);
    }

    // False covers three cases alike: no drama on the scene, no part of that name, or a part that
    // is hidden.
    bool showing(std::string_view name) const {
        const Node* node = scene_.find("drama");
        const Node* part = node ? node->find(name) : nullptr;
        return part && part->visible();
    }

    // Lines made without a portrait argument share one picture, so consecutive ones count as
    // keeping the portrait.
    static db::StoryLine said(std::string speaker, std::string text, std::string portrait = "hero/zhangfei_b.png") {
        return {std::move(speaker), std::move(portrait), std::move(text), db::StorySide::left};
    }

    Host host;
    db::Story story;
};

TEST_F(DramaTest, AOneLineDialogueEndsAtTheFirstTouchAndHandsTheBattleBack) {
    host.dramaStar = true;
    show({.talk = {said("张飞", "走！")}});
    EXPECT_FALSE(showing("more"));
    engine_.touch(TouchPhase::began, screen::center);
    engine_.step();
    EXPECT_FALSE(scene_.find("drama"));
    EXPECT_FALSE(host.dramaStar);
    EXPECT_EQ(host.resumes, 1);
    EXPECT_EQ(host.offers, 1);
}

TEST_F(DramaTest, OnlyTheBattleIsOfferedTheNextRowWhenADialogueEnds) {
    host.name = "MainScene";
    show({.talk = {said("张飞", "走！")}});
    engine_.touch(TouchPhase::began, screen::center);
    engine_.step();
    EXPECT_FALSE(scene_.find("drama"));
    EXPECT_EQ(host.resumes, 1);
    EXPECT_EQ(host.offers, 0);
}

TEST_F(DramaTest, TheSkipWaitsHiddenAndDisabledAndEndsTheStoryForGood) {
    // Two lines, so that the skip is tapped while one is still unread.
    show({.talk = {said("张飞", "一"), said("张飞", "二")}});
    auto* skip = dynamic_cast<Control*>(scene_.find("drama")->find("skip"));
    ASSERT_TRUE(skip);
    EXPECT_FALSE(skip->visible());
    EXPECT_FALSE(skip->enabled());
    // The test reveals and enables the control itself, since a tap needs it to be reachable.
    skip->setVisible(true);
    skip->setEnabled(true);
    tap(*skip);
    engine_.step();
    EXPECT_FALSE(scene_.find("drama")) << "it ends the dialogue as the last line does";
    EXPECT_EQ(host.offers, 1);
    EXPECT_EQ(host.skips, 1);
}

TEST_F(DramaTest, TheArrowComesAndGoesWithAChangeOfPortrait) {
    show({.talk = {said("张飞", "一"), said("张飞", "二"), said("关羽", "三", "hero/guanyu_b.png")}});
    EXPECT_TRUE(showing("more"));
    tap(screen::center);
    EXPECT_TRUE(showing("more")) << "the same speaker keeps it";
    tap(screen::center);
    engine_.step();
    EXPECT_FALSE(showing("more")) << "a new portrait on the last line takes it away";
    EXPECT_EQ(scene_.find("drama")->find("line")->shownText(), "三");
    EXPECT_EQ(host.resumes, 0);
}

TEST_F(DramaTest, NarrationShowsNoNameAndNoPortrait) {
    show({.talk = {said("", "天裂。", ""), said("张飞", "走！")}});
    EXPECT_EQ(scene_.find("drama")->find("speaker")->shownText(), "");
    EXPECT_FALSE(showing("portrait"));
}

TEST_F(DramaTest, ALineThatKeepsThePortraitKeepsItsSide) {
    db::StoryLine right = said("关羽", "一", "hero/guanyu_b.png");
    right.side = db::StorySide::right;
    db::StoryLine again = said("关羽", "二", "hero/guanyu_b.png");
    // With no side of its own, the second line must take over the right side from the line before
    // it.
    again.side.reset();
    show({.talk = {right, again}});
    const double x = scene_.find("drama")->find("line")->x();
    const Rect portrait = scene_.find("drama")->find("portrait")->boundsInScene();
    EXPECT_GT(portrait.x, screen::cx) << "on the right";
    EXPECT_LT(portrait.x, screen::width - 200) << "and on the screen";
    tap(screen::center);
    EXPECT_EQ(scene_.find("drama")->find("line")->shownText(), "二");
    EXPECT_EQ(scene_.find("drama")->find("line")->x(), x) << "beside the right portrait, not in the middle";
}

TEST_F(DramaTest, InstantLinesRunOnTheirTimersAndLetTouchesThrough) {
    int touched = 0;
    // A full-screen node of the test's own; its listener adds one and then answers true, so each
    // touch that gets past the drama is counted.
    scene_.add().sized(screen::width, screen::height).listen({.began = [&](const Touch&) { return ++touched, true; }});
    show({.type = db::StoryType::instantPlot,
          .instantPlot = {
              {"hero/zhangfei_s.png", "一", 2}, {"hero/zhangfei_s.png", "二", 2}, {"hero/zhangfei_s.png", "三", 3}}});
    EXPECT_EQ(host.offers, 1) << "a further row may start beside it";
    tap(screen::center);
    EXPECT_EQ(touched, 1);
    // At 30 steps a second this is 6 s: the lines last 2, 2 and 3 s, so the third runs from 4 s to
    // 7 s. The next 45 steps reach 7.5 s, past the last line but within the fade, and 35 more
    // reach about 8.7 s, when the drama is gone.
    for (int frame = 0; frame < 30 * 6; ++frame) engine_.step();
    EXPECT_EQ(scene_.find("drama")->find("line")->shownText(), "三");
    for (int frame = 0; frame < 45; ++frame) engine_.step();
    EXPECT_TRUE(scene_.find("drama")) << "fading";
    for (int frame = 0; frame < 30 + 5; ++frame) engine_.step();
    EXPECT_FALSE(scene_.find("drama"));
    EXPECT_EQ(host.resumes, 0);
}

}  // namespace
}  // namespace ms
