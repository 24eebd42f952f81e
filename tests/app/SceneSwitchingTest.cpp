/*
 * Checks how the app moves from one scene to another: nodes slide in and out while touches are
 * held back, going back returns to the previous scene, an unknown name leaves the running scene in
 * place, and a gated screen reports its first entry. Two small scenes, one with slides and one
 * without, make the timing measurable, and the other cases drive the real screens through a
 * Journey. Time passes only when the rig is stepped or advanced, directly or by a journey's
 * commands.
 */
#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/rules/FunctionGates.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

// Gives nothing a slide, so a switch away from it takes effect at once.
class Still final : public GameScene {
public:
    explicit Still(MyApp& app) : GameScene(app, "Still") {}
};

/// A bar that slides up from below, a backdrop that only shows, and a button in the middle that counts its taps.
class Sliding final : public GameScene {
public:
    static constexpr Vec2 kBarPlace{640, 50};

    explicit Sliding(MyApp& app) : GameScene(app, "Sliding") {
        bar = slides(add<Node>().sized(200, 100).at(kBarPlace), Slide::down);
        // Slide::none marks a node that does not move: it is hidden while the others slide and
        // shown once they are in place.
        backdrop = slides(add<Node>(), Slide::none);
        add<Button>(ButtonStyle::primary, "确定").at(screen::center).onTap([this] { ++taps; });
    }

    Handle<Node> bar;
    Handle<Node> backdrop;
    int taps = 0;
};

class SceneSwitching : public testing::Test {
protected:
    // Began and ended each get a step of their own, so a tap also moves the simulated time on by
    // two steps.
    void tapCentre() {
        engine().touch(TouchPhase::began, screen::center);
        rig.step();
        engine().touch(TouchPhase::ended, screen::center);
        rig.step();
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(SceneSwitching, ASceneThatSlidesHoldsEveryTouchWhileItComesAndGoes) {
    app.enterScene<Still>();
    app.enterScene<Sliding>();
    EXPECT_EQ(app.currname(), "Sliding") << "nothing slides out of the scene before, so the switch is at once";
    auto& sliding = dynamic_cast<Sliding&>(app.scene());
    rig.step();
    EXPECT_LT(sliding.bar->y(), 0) << "it comes from below the screen";
    EXPECT_FALSE(sliding.backdrop->visible());
    tapCentre();
    EXPECT_EQ(sliding.taps, 0) << "a touch while the scene slides in reaches nothing";
    // Read after the tap, whose two steps have already moved the bar; the two stretches compared
    // are both 0.1 s.
    const double early = sliding.bar->y();
    rig.advance(0.1);
    const double middle = sliding.bar->y();
    rig.advance(0.1);
    EXPECT_NEAR(sliding.bar->y() - middle, middle - early, 0.01) << "a plain move, at one speed throughout";

    rig.advance(0.4);
    EXPECT_NEAR(sliding.bar->y(), Sliding::kBarPlace.y, 0.01);
    EXPECT_TRUE(sliding.backdrop->visible());
    tapCentre();
    EXPECT_EQ(sliding.taps, 1);

    app.enterScene<Still>();
    EXPECT_EQ(app.currname(), "Sliding") << "the slides out take 0.3 s first";
    rig.step();
    EXPECT_FALSE(sliding.backdrop->visible()) << "a node without a direction goes at once";
    tapCentre();
    EXPECT_EQ(sliding.taps, 1) << "nor while it slides out";
    // The steps so far have used up part of the slide, so distances are compared and not
    // positions: 0.1 s of 0.3 s covers a third of the screen's height.
    const double leaving = sliding.bar->y();
    rig.advance(0.1);
    const double away = sliding.bar->y();
    EXPECT_NEAR(away - leaving, -screen::height / 3, 0.01) << "a third of the way in a third of the time";
    // This outlasts the rest of the slide. The old scene is replaced during it, so the reference
    // to it is not used again.
    rig.advance(0.3);
    EXPECT_EQ(app.currname(), "Still");
    EXPECT_EQ(app.lastname(), "Sliding");
}

// Each screen slides what its own layout gives: some their content with the back button, some nothing at all.
TEST_F(SceneSwitching, EachScreenSlidesWhatItsLayoutGives) {
    journey.play("admin skip-tutorial \n admin unlock-all \n login 赵子龙 \n until scene MainScene \n wait 0.5");
    const std::pair<const char*, bool> cases[] = {{"RechargeScene", true},  {"FriendScene", true},
                                                  {"ArmyGroupScene", true}, {"TopUpActivitiesScene", false},
                                                  {"SignInScene", false},   {"RecommendFriend", false}};
    for (const auto& [scene, backSlides] : cases) {
        app.enterScene(scene);
        while (app.currname() != scene) rig.step();
        const Node* back = app.scene().find("back");
        ASSERT_NE(back, nullptr) << scene;
        // Taken as soon as the scene is current, before a slide has got far; half a second later
        // the node stands at its final place.
        const double first = back->y();
        const bool shownAtFirst = back->visible();
        journey.play("wait 0.5");
        const double place = back->y();
        if (backSlides) {
            EXPECT_LT(first, place - screen::height / 2) << scene << ": it comes up with the content";
        } else {
            EXPECT_TRUE(shownAtFirst) << scene << ": nothing is hidden";
            EXPECT_EQ(first, place) << scene << ": nothing slides";
        }
    }
}

TEST_F(SceneSwitching, AnUnknownSceneIsATrappedErrorAndTheRunningSceneStays) {
    journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n wait 0.5");
    // The guard catches the throw and records it, so the test can go on and read the message.
    engine().guard([this] { app.enterScene("NowhereScene"); });
    // No stepping: the rig fails on any trapped error, which is the point here.
    EXPECT_EQ(app.currname(), "MainScene");
    EXPECT_FALSE(app.scene().find("dialog")) << "no notice stands in for the error";
    ASSERT_FALSE(engine().errors().empty());
    EXPECT_THAT(engine().errors().back(), testing::HasSubstr("no scene is named NowhereScene"));
}

TEST_F(SceneSwitching, BackGoesToThePreviousSceneAndTwoBacksReturn) {
    app.back();
    rig.advance(0.5);
    EXPECT_EQ(app.currname(), "LoginScene") << "the first scene has none before it";

    journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n wait 0.5");
    app.enterScene("BagScene");
    journey.play("until scene BagScene \n wait 0.5");
    // Going back is itself a switch, so it makes the bag the previous scene and the second back
    // returns there.
    app.back();
    journey.play("until scene MainScene \n wait 0.5");
    app.back();
    journey.play("until scene BagScene \n wait 0.5");

    app.enterScene("BagScene");
    journey.play("wait 0.5");
    app.back();
    // A scene entered from itself leads back to the city.
    journey.play("until scene MainScene");
}

TEST_F(SceneSwitching, TheFirstEntryOfAGatedScreenIsReportedOnceAndMarkedOnTheRecord) {
    int reports = 0;
    // Adds 1 for each log line that equals this text in full. The sink refers to a local variable,
    // so it is taken out again before the test ends.
    setLogSink([&](std::string_view line) { reports += line == "send 6F3"; });
    journey.play("admin skip-tutorial \n admin unlock-all \n login 赵子龙 \n until scene MainScene");
    const int endless = static_cast<int>(Feature::endless);
    // With its record gone, the feature counts as never entered, so the first of the two visits
    // reports it and the second finds it marked.
    app.editUser().functionOpen.erase(endless);

    for (int visit = 0; visit < 2; ++visit) {
        journey.play(
            "open EndlessScene \n until scene EndlessScene \n wait 1 \n open MainScene \n until scene MainScene");
    }
    setLogSink({});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(app.user().functionOpen.at(endless), (FunctionRecord{.state = true, .isEnter = true}));
}

}  // namespace
}  // namespace ms
