/*
 * Builds small node trees in the fixture's scene_, feeds them taps and passes time with
 * engine_.advance, then checks positions, tree order and which callbacks ran. Callbacks report
 * through locals captured by reference, and FAIL() sits in those that must not run. An Error
 * thrown in a timer callback does not reach the test but is collected in engine_.errors().
 */
#include "engine/nodes/Shapes.h"
#include "engine/widgets/Control.h"
#include "support/EngineTest.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneGraph = EngineTest;

void expectAt(Vec2 actual, Vec2 wanted) {
    EXPECT_LT(actual.distanceTo(wanted), 1e-6) << actual.x << ", " << actual.y;
}

TEST_F(SceneGraph, PointsPassThroughAnchorMirrorAndClockwiseRotation) {
    // Forward, (100, 20) lies (50, 0) from the centre, which scaling turns into (-100, 0) and the
    // quarter turn, with y pointing up, into (0, 100), hence (500, 400). Backward, (520, 300)
    // lands on the top edge at y 40, so (521, 300) at y 41 misses.
    Node& node = scene_.add().sized(100, 40).anchored(anchor::center).at(500, 300).scaled(-2, 1).rotated(90);
    expectAt(node.node2scene({100, 20}), {500, 400});
    expectAt(node.scene2node({520, 300}), {50, 40});
    EXPECT_TRUE(node.hitTest({500, 399}));
    EXPECT_FALSE(node.hitTest({521, 300}));
    // A scale of 0 has no inverse, so the hit test must answer no even at the anchor.
    EXPECT_FALSE(node.scaled(0).hitTest({500, 300}));
}

TEST_F(SceneGraph, AHandlerMayRemoveItsOwnNode) {
    Control& button = scene_.add<Control>(100, 100).at(50, 50);
    const Handle<Node> child = button.add();
    bool reachedBelow = false;
    scene_.listen({.ended = [&](const Touch&) { reachedBelow = true; }});
    button.after(0, [] { FAIL() << "a timer outlived its node"; });
    // The handler belongs to the button it removes, so its captures have to outlive that removal;
    // reading words afterwards checks that the closure is still intact.
    button.onTap([&, words = std::string(100, 'x')] {
        button.remove();
        EXPECT_EQ(words.size(), 100U);
    });
    tap(button);
    EXPECT_FALSE(child);
    EXPECT_FALSE(reachedBelow);
    EXPECT_THROW(child->remove(), Error);
    engine_.advance(1);
    EXPECT_THAT(engine_.errors(), IsEmpty());
}

TEST_F(SceneGraph, TouchesAndActionsMaySwitchTheScene) {
    scene_.add<Control>(100, 100).onTap([&] {
        Scene& next = engine_.runScene("second");
        next.run(act::sequence(act::call([&] { engine_.runScene("third"); }), act::call([] { FAIL(); })));
    });
    tap({10, 10});
    engine_.advance(1);
    EXPECT_EQ(engine_.scene()->name(), "third");
    EXPECT_THAT(engine_.errors(), IsEmpty());
}

TEST_F(SceneGraph, ATransitionHoldsTouchesUntilItsHookRuns) {
    struct Next : Scene {
        void onTransitionFinished() override { setName("arrived"); }
    };
    auto next = std::make_unique<Next>();
    int taps = 0;
    next->listen({.ended = [&](const Touch&) { ++taps; }});
    engine_.replaceScene(std::move(next), Transition::named("TransitionFadeTR", 1));
    // At 0.9 of the 1-second fade the tap is lost; the last 0.1 completes it and runs the hook, so
    // just the second tap counts.
    engine_.advance(0.9);
    tap({1, 1});
    EXPECT_NE(engine_.scene()->name(), "arrived");
    engine_.advance(0.1);
    tap({1, 1});
    EXPECT_EQ(engine_.scene()->name(), "arrived");
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(Transition::named("nonsense"));
}

TEST_F(SceneGraph, RemovingChildrenKeepsTheOthersInTheirOrder) {
    Node& parent = scene_.add();
    std::vector<Node*> kept;
    std::vector<Node*> gone;
    // Indices 0, 3, 6 and 9 go, the other six stay. Odd ones have z 1 and ties keep insertion
    // order, so the expected order is 2, 4, 8, 1, 5, 7.
    for (int index = 0; index < 10; ++index) (index % 3 == 0 ? gone : kept).push_back(&parent.add().atZ(index % 2));
    // A sort between the removals moves the children that are still to go.
    gone.front()->remove();
    EXPECT_EQ(parent.children().size(), 9u);
    for (Node* node : gone) node->remove();
    std::vector<Node*> sorted = kept;
    std::ranges::stable_sort(sorted, {}, &Node::z);
    EXPECT_EQ(parent.children(), sorted);
    EXPECT_EQ(parent.childCount(), kept.size());
    Node& late = parent.add().atZ(5);
    sorted.push_back(&late);
    EXPECT_EQ(parent.children(), sorted);
}

TEST_F(SceneGraph, ConcurrentMovesAddUpAndSurviveReparenting) {
    Node& node = scene_.add();
    node.run(act::moveBy(1, {100, 0}, Ease::backOut));
    // Three actions move one node at once, so each has to add its own change instead of writing an
    // absolute position. The jump's arc and the shake must also cancel out by their end, leaving
    // the sum (100, 50).
    node.run(act::parallel(act::jumpBy(1, {0, 50}, 80), act::shake(0.7, 20)));
    engine_.advance(0.5);
    node.reparent(scene_.add());
    engine_.advance(0.5);
    expectAt(node.position(), {100, 50});
    EXPECT_FALSE(node.hasActions());
}

TEST_F(SceneGraph, TimersDoNotDriftAndAnEmptyLoopDoesNotHang) {
    int ticks = 0;
    int repeats = 0;
    const Timer timer = engine_.every(0.25, [&] { ++ticks; });
    scene_.run(act::repeat(3, act::call([&] { ++repeats; })));
    // The looped action takes no time, so the loop has to yield between rounds or advance would
    // not return.
    scene_.run(act::forever(act::show()));
    {
        // Unlike a timer started on a node, this one lives by its handle: leaving the block
        // cancels it.
        const Timer dropped = engine_.after(1, [] { FAIL(); });
    }
    engine_.advance(60);
    EXPECT_EQ(ticks, 240);
    EXPECT_EQ(repeats, 3);
}

TEST_F(SceneGraph, PauseAllHoldsOnlyWhatWasRunning) {
    Node& node = scene_.add();
    node.run(act::moveBy(1, {100, 0}));
    const PausedActions paused = engine_.pauseAllActions();
    node.run(act::moveBy(1, {0, 10}));
    engine_.advance(2);
    expectAt(node.position(), {0, 10});
    engine_.resumeActions(paused);
    engine_.advance(1);
    expectAt(node.position(), {100, 10});
}

TEST_F(SceneGraph, AnErrorEndsOnlyItsOwnCallback) {
    bool ran = false;
    // The throwing timer is due together with the next one, which still has to run.
    scene_.after(0, [] { throw Error("broken"); });
    scene_.after(0, [&] { ran = true; });
    engine_.advance(1);
    EXPECT_TRUE(ran);
    EXPECT_THAT(engine_.errors(), ElementsAre("broken"));
}

TEST_F(SceneGraph, TouchesGoTopmostFirstUntilSwallowed) {
    std::vector<std::string> heard;
    const auto listen = [&](Node& node, const std::string& name) -> TouchListener& {
        return node.listen({.ended = [&heard, name](const Touch&) { heard.push_back(name); },
                            .cancelled = [&heard, name](const Touch&) { heard.push_back(name + " cancelled"); }});
    };
    TouchListener& top = listen(scene_.add().atZ(2), "top");
    listen(scene_.add().atZ(-1), "behind");
    listen(scene_.add(), "middle").swallow = true;
    listen(scene_.add().atZ(3).shown(false), "hidden");
    // The scaled clip area covers 20 by 20, so the child's listener hears the tap at (15, 15) but
    // not the one at (25, 25).
    listen(scene_.add<ClipNode>(10, 10).scaled(2).atZ(4).add(), "clipped");

    tap({15, 15});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("clipped", "top", "middle"));
    // Top now swallows the touch at its end. Middle already took part from the beginning, so it is
    // told of a cancellation instead of an end.
    top.swallowPhase = [](TouchPhase phase, const Touch&) { return phase == TouchPhase::ended; };
    tap({25, 25});
    EXPECT_THAT(heard, ElementsAre("top", "middle cancelled"));
}

}  // namespace
}  // namespace ms
