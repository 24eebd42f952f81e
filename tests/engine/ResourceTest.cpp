/*
 * Checks how the engine's nodes load, play and draw their resources, using small files written for
 * each test. The fixture sets up a tiny skeleton, and the tests add nodes to the scene and then
 * step the engine's clock by hand or take a picture in an offscreen window. Problems with
 * resources are gathered in engine_.errors(), so tests compare that list instead of stopping at
 * the first failure. Pictures are judged by single pixels that lie just inside or outside an
 * expected edge.
 */
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Resources : public EngineTest {
protected:
    // Uses EXPECT_TRUE because the fatal assertions of GoogleTest cannot be used in a constructor.
    Resources() {
        // Two white pixels beside two clear ones.
        const Bitmap half{4, 1, {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}};
        write("arm/texture.xml", R"(<atlas><image name="bar" x="0" y="0" width="4" height="1"/></atlas>)");
        EXPECT_TRUE(half.savePng(dir_.path() / "arm/texture.png"));
        write("arm/skeleton.xml", R"(<skeleton><armature name="arm">
            <bone name="root"/><bone name="hand" parent="root" x="100"/>
            <slot name="hand" bone="hand" image="bar"/>
            <animation name="swing" duration="1">
              <track bone="root"><key t="0"/><key t="1" rotation="90"/></track><event t="0.5" name="hit"/>
            </animation></armature></skeleton>)");
    }

    // Scene heights count from the bottom while the rows of the bitmap start at the top, hence the
    // flip: in a picture 720 high, y 0 reads row 719. A pixel takes four bytes, of which the
    // opacity is dropped. The place is not checked against the size.
    static Color pixel(const Bitmap& picture, int x, int y) {
        const std::uint8_t* at = &picture.pixels[((picture.height - 1 - y) * picture.width + x) * 4];
        return {at[0], at[1], at[2]};
    }
};

TEST_F(Resources, ASkeletonPlaysItsCountAndCarriesWhatRidesOnASlot) {
    using Type = AnimationEvent::Type;
    // Asking for an animation that does not exist leaves the running one in place, as the events
    // below show.
    ArmatureNode& arm = scene_.add<ArmatureNode>("arm").setTimeScale(2).play("swing", 2).play("absent");
    const Node& rider = arm.slot("hand").add();
    std::vector<Type> events;
    arm.onAnimationEvent([&](const AnimationEvent& event) { events.push_back(event.type); });
    // The swing lasts 1 s and runs at double speed.
    EXPECT_EQ(arm.getTatalTimeFirst(), 0.5);
    EXPECT_TRUE(arm.hitTest({101, 0}));

    engine_.advance(1);
    // One second at double speed covers both rounds, with the hit in the middle of each. START is
    // heard although the handler was set after play().
    EXPECT_THAT(events, ElementsAre(Type::START, Type::ANIMATION_FRAME_EVENT, Type::LOOP_COMPLETE,
                                    Type::ANIMATION_FRAME_EVENT, Type::COMPLETE));
    // The hand sits 100 to the right of the root, and a turn of 90 degrees swings it straight
    // down, so a positive rotation is clockwise.
    EXPECT_NEAR(rider.node2scene({}).y, -100, 1e-6);
    EXPECT_FALSE(arm.hitTest({101, 0}));
}

TEST_F(Resources, AnIdleSkeletonKeepsTheTimeOfOneThatIsCalledEveryFrame) {
    // A running action keeps `busy` called every step; `idle` has nothing but its animation.
    ArmatureNode& idle = scene_.add<ArmatureNode>("arm").play("swing", ArmatureNode::kEndless);
    ArmatureNode& busy = scene_.add<ArmatureNode>("arm").play("swing", ArmatureNode::kEndless);
    busy.run(act::delay(100));
    std::vector<std::pair<const ArmatureNode*, double>> heard;
    const auto listen = [&](ArmatureNode& arm) {
        arm.onAnimationEvent(
            [&](const AnimationEvent& event) { heard.emplace_back(&event.armatureNode, engine_.time()); });
    };
    const auto expectSamePose = [&] {
        EXPECT_EQ(idle.bounds().x, busy.bounds().x);
        EXPECT_EQ(idle.bounds().y, busy.bounds().y);
    };

    engine_.advance(0.7);
    expectSamePose();
    for (ArmatureNode* arm : {&idle, &busy}) arm->setPaused(true);
    engine_.advance(0.5);
    for (ArmatureNode* arm : {&idle, &busy}) arm->setPaused(false);
    // The 0.5 s spent paused must not count: both are now 0.7 + 0.2 = 0.9 s into the swing.
    engine_.advance(0.2);
    expectSamePose();

    // Handlers that come late hear the same events at the same time, in the order the two were made.
    listen(idle);
    listen(busy);
    engine_.advance(1.5);
    // From 0.9 s the clock runs to 2.4 s, which passes the end of a round at 1 s, the hit at 1.5 s
    // and another end at 2 s. That is three events for each of the two.
    ASSERT_EQ(heard.size(), 6U);
    for (std::size_t i = 0; i < heard.size(); i += 2) {
        EXPECT_EQ(heard[i].first, &idle);
        EXPECT_EQ(heard[i + 1].first, &busy);
        EXPECT_EQ(heard[i].second, heard[i + 1].second);
    }

    // One that plays once, heard only as it completes.
    std::vector<double> completed;
    for (ArmatureNode* arm : {&idle, &busy})
        arm->onAnimationEvent(nullptr).play("swing", 1).onComplete([&] { completed.push_back(engine_.time()); });
    engine_.advance(2);
    ASSERT_EQ(completed.size(), 2U);
    EXPECT_EQ(completed[0], completed[1]);
    expectSamePose();
}

TEST_F(Resources, ABurstGoesAwayWithoutEverBeingDrawn) {
    write("burst.plist", R"(<plist><dict><key>texture</key><string>arm/texture.png</string>
        <key>duration</key><real>0</real><key>lifespan</key><real>0.5</real></dict></plist>)");
    // A handle turns false once its node is gone, so it can be asked after the removal, when a
    // plain reference would dangle.
    const Handle<Node> burst = scene_.add<Particles>("burst.plist").removeWhenFinished();
    // A wider spread of lives keeps the set until its longest life is over.
    const Handle<Node> spread = scene_.add<Particles>("burst.plist").removeWhenFinished().setLifeVariance(0.5);
    // The first set lives 0.5 s, so it is there at 0.4 s and gone at 0.6 s. The spread one may
    // last 0.5 + 0.5 = 1 s and is gone by 1.1 s.
    engine_.advance(0.4);
    EXPECT_TRUE(burst);
    engine_.advance(0.2);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(spread);
    engine_.advance(0.5);
    EXPECT_FALSE(spread);
}

TEST_F(Resources, WhatIsMissingOrDamagedIsReportedByPath) {
    write("torn.png", "not a picture");
    write("torn.plist", "<plist>");
    // Replaces the good atlas of the fixture, so the skeleton has no picture for its bar any more.
    write("arm/texture.xml", "<atlas/>");
    scene_.add<Sprite>("absent.png");
    scene_.add<Sprite>("torn.png");
    // Run through guard() so that the test goes on after each failure and the errors add up in the
    // order of the calls.
    engine_.guard([&] { scene_.add<ArmatureNode>("data/absent"); });
    engine_.guard([&] { scene_.add<ArmatureNode>("arm"); });
    engine_.guard([&] { scene_.add<Particles>("torn.plist"); });
    engine_.audio().playEffect("absent.wav");
    EXPECT_THAT(engine_.errors(),
                ElementsAre("missing picture: absent.png", "damaged picture: torn.png", "unknow Armature: data/absent",
                            HasSubstr("damaged skeleton arm"), HasSubstr("torn.plist"), "missing sound: absent.wav"));
}

TEST_F(Resources, AnAudioDevicePlaysTheRealSoundsAndRejectsADamagedOne) {
    // Selects SDL's driver without hardware, and has to be set before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine_.audio().openDevice());
    write("torn.wav", "not a sound");
    engine_.audio().playMusic("music/music/login.mp3", true);
    EXPECT_NE(engine_.audio().playEffect("music/sound/finish/victory.mp3"), 0);
    engine_.audio().playEffect("torn.wav");
    EXPECT_TRUE(engine_.audio().isMusicPlaying());
    EXPECT_THAT(engine_.errors(), ElementsAre("damaged sound: torn.wav"));
}

TEST_F(Resources, DrawingHonoursClipsMasksAndInheritedLooks) {
    constexpr Color kRed{255, 0, 0};
    Window window(engine_, {.offscreen = true});
    // A clip of 50 at double scale ends at 100, between the samples at 99 and 101.
    scene_.add<ClipNode>(50, 50).scaled(2).add<ColorLayer>(kRed);
    MaskNode& mask = scene_.add<MaskNode>("arm/texture.png").at(400, 50);
    // The picture of 4 by 1 becomes 200 by 50 around x 400. Its white half covers 300 to 400 and
    // lets the red through at 350, while the clear half hides it at 450.
    mask.stencil().scaled(50);
    // Cancels the place of the mask, so the layer starts at the corner of the scene.
    mask.add<ColorLayer>(kRed).at(-400, -50);
    Node& faded = scene_.add().at(600, 0).faded(128);
    faded.add<ColorLayer>(kRed, Size{50, 50});
    Node& optedOut = scene_.add().at(700, 0).faded(0);
    // Stops the opacity of 0 from reaching the layer, which is drawn in full red.
    optedOut.setCascade(true, false);
    optedOut.add<ColorLayer>(kRed, Size{50, 50});
    // A quarter filled counterclockwise from the top covers the upper left. Both samples lie in
    // the white half of the picture, so the dark one below the centre is due to the fill.
    scene_.add<ProgressTimer>("arm/texture.png", ProgressTimer::Fill::counterClockwise)
        .setPercentage(25)
        .sized(200, 200)
        .at(1000, 300);

    const Bitmap picture = window.screenshot();
    const std::pair<Vec2, Color> cases[] = {
        {{99, 99}, kRed},
        {{101, 99}, Color::black()},
        {{350, 50}, kRed},
        {{450, 50}, Color::black()},
        {{610, 10}, {128, 0, 0}},
        {{710, 10}, kRed},
        {{930, 350}, Color::white()},
        {{930, 250}, Color::black()},
    };
    for (const auto& [place, color] : cases) EXPECT_EQ(pixel(picture, place.x, place.y), color) << place.x;
    EXPECT_TRUE(engine_.errors().empty());
}

TEST_F(Resources, GreyAndAColourCastRecolourAPicture) {
    Window window(engine_, {.offscreen = true});
    Bitmap red{4, 4, {}};
    for (int i = 0; i < 16; ++i) red.pixels.insert(red.pixels.end(), {255, 0, 0, 255});
    ASSERT_TRUE(red.savePng(dir_.path() / "red.png"));
    scene_.add<Sprite>("red.png").scaled(10).at(100, 100);
    scene_.add<Sprite>("red.png").scaled(10).at(200, 100).setGrey(true);
    scene_.add<Sprite>("red.png").scaled(10).at(300, 100).setColorCast({0, 0, 255}, 1);
    scene_.add<Sprite>("red.png").scaled(10).at(400, 100).tinted({0, 0, 255}).faded(64).setGrey(true);

    const Bitmap picture = window.screenshot();
    EXPECT_EQ(pixel(picture, 100, 100), (Color{255, 0, 0}));
    // Two fifths of 255 is 102, spread evenly over the three channels.
    EXPECT_EQ(pixel(picture, 200, 100), (Color{102, 102, 102})) << "two fifths of the light of pure red";
    const Color cast = pixel(picture, 300, 100);
    EXPECT_NEAR(cast.r, 64, 1);
    EXPECT_EQ(cast.g, 0);
    EXPECT_NEAR(cast.b, 134, 1);
    EXPECT_EQ(pixel(picture, 400, 100), (Color{102, 102, 102})) << "grey leaves out the node's colour and opacity";
}

}  // namespace
}  // namespace ms
