/*
 * Drives a live battle map with plain actors and checks its grid lookup, depth order, frame
 * update, sweep of the dead and hit effects. The fixture adds a map to the test scene, and place()
 * hands it a circular probe that can be queried at once, before a frame has run. Query tests read
 * the grid straight away, while the tests of depth, updates and removal set positions, scales or
 * death codes first and look at the outcome after update(). The map owns the probes, so a
 * reference from place() is good only until a sweep takes that object.
 */
#include "app/battle/Map.h"

#include "app/db/Database.h"
#include "app/user/User.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

/// A plain object of any layer, with a circle or a box.
class Probe final : public Actor {
public:
    Probe(Layer layer, ActorSpec spec, std::optional<int> type = {}, std::string code = {})
        : Actor(std::move(spec)), layer_(layer), type_(type), code_(std::move(code)) {}

    Layer layer() const override { return layer_; }
    std::optional<int> rowType() const override { return type_; }
    std::string_view rowCode() const override { return code_; }
    void update(double) override { ++updates; }
    void die() override {
        ++deaths;
        Actor::die();
    }

    int updates = 0;
    // Static, so it can still be read once the swept probes are gone. Nothing resets it between
    // tests, so a test that reads it sets it to 0 first.
    static inline int deaths = 0;

private:
    Layer layer_;
    std::optional<int> type_;
    std::string code_;
};

ActorSpec circle(double radius) {
    ActorSpec spec;
    spec.radius = radius;
    return spec;
}

class MapTest : public EngineTest {
protected:
    // Anchor and position are set before addObj, so the probe enters the grid in its final cells
    // and a test can query it without a frame. Moving an object later needs updateGrid or a frame.
    Probe& place(Layer layer, Vec2 at, double radius = 10, std::optional<int> type = {}, std::string code = {}) {
        auto probe = std::make_unique<Probe>(layer, circle(radius), type, std::move(code));
        probe->setAnchor(anchor::center);
        probe->setPosition(at);
        return map_.addObj(std::move(probe));
    }

    std::vector<Actor*> hitsOf(Actor& querier, Layers layers) {
        std::vector<Actor*> hits;
        map_.queryObject(
            querier, [&](Actor& hit) { hits.push_back(&hit); }, layers);
        return hits;
    }

    Database db_;
    User user_;
    Random random_{7};
    // Members are initialised in the order they are declared, so the database, user and random
    // source must stay above the map that is built from them.
    Map& map_ = scene_.add<Map>(BattleContext{db_, user_, random_});
};

TEST_F(MapTest, CellsClampToTheScreenEdges) {
    EXPECT_EQ(map_.numX(), 26);
    EXPECT_EQ(map_.numY(), 15);
    // Columns count from 1 and are 50 wide with the right edge included: 50 is still column 1 and
    // 50.5 is column 2. Anything left of the screen falls into column 1, anything right of it into
    // column 26.
    EXPECT_EQ(map_.getXIndex(-300), 1);
    EXPECT_EQ(map_.getXIndex(50), 1);
    EXPECT_EQ(map_.getXIndex(50.5), 2);
    EXPECT_EQ(map_.getXIndex(5000), 26);
    place(Layer::monster, {5000, 100});
    EXPECT_EQ(map_.cellCount(26, 2), 1u);
}

TEST_F(MapTest, AQueryReportsEachObjectOnceAndNeverItself) {
    // With a radius of 60 this probe covers x from 140 to 260, which is columns 3 to 6, and so do
    // several of the querier's own cells. It would be reported once per shared cell if the query
    // did not remember what it had already met.
    Probe& wide = place(Layer::monster, {200, 200}, 60);
    Probe& querier = place(Layer::monster, {230, 200}, 60);
    Probe& unit = place(Layer::summonbullet, {220, 210}, 20);
    EXPECT_THAT(hitsOf(querier, {Layer::monster, Layer::summonbullet}), testing::UnorderedElementsAre(&wide, &unit));
    EXPECT_THAT(hitsOf(querier, {Layer::monster}), testing::ElementsAre(&wide));
    // A fresh query reports it again.
    EXPECT_THAT(hitsOf(querier, {Layer::monster}), testing::ElementsAre(&wide));
}

TEST_F(MapTest, AQueryInsideAQueryLeavesTheOuterOneIntact) {
    Probe& a = place(Layer::monster, {200, 200}, 60);
    Probe& b = place(Layer::monster, {260, 200}, 60);
    Probe& querier = place(Layer::summonbullet, {230, 200}, 60);
    int reports = 0;
    map_.queryObject(querier,
                     [&](Actor& hit) {
                         // The inner query visits the same objects while the outer one is halfway
                         // through its cells. If it disturbed the outer query's record of what was
                         // seen, one of the two could be missed or reported twice, and the count
                         // would not be 2.
                         ++reports;
                         map_.queryObject(hit, [](Actor&) {}, {Layer::monster});
                     },
                     {Layer::monster});
    EXPECT_EQ(reports, 2) << &a << &b;
}

TEST_F(MapTest, TheFilterSeesOnlyListedLayers) {
    Probe& querier = place(Layer::monster, {200, 200});
    place(Layer::summonbullet, {205, 200});
    int filtered = 0;
    // The filter counts its calls and accepts everything. The querier is itself in the listed
    // layer, so a count of 0 shows that it is passed over before the filter too, not just the
    // overlapping summonbullet.
    map_.queryObject(
        querier, [](Actor&) {}, {Layer::monster}, [&](Actor&) { return ++filtered, true; });
    EXPECT_EQ(filtered, 0);
}

TEST_F(MapTest, ARectangleQueryTestsTheCandidatesOwnShape) {
    // The querier stands far from the rectangle, so a hit can come only from the rectangle given
    // and not from where the querier is.
    Probe& querier = place(Layer::summonbullet, {1000, 600}, 5);
    Probe& inside = place(Layer::monster, {100, 100}, 10);
    place(Layer::monster, {400, 400}, 10);
    std::vector<Actor*> hits;
    map_.queryObjectWithRect(querier, {100, 100, 40, 40}, [&](Actor& hit) { hits.push_back(&hit); }, {Layer::monster});
    EXPECT_THAT(hits, testing::ElementsAre(&inside));
}

TEST_F(MapTest, ObjectsOutsideTheGridAreNeverFound) {
    Probe& querier = place(Layer::monster, {200, 200});
    ActorSpec shot = circle(10);
    shot.noInGrid = true;
    auto& outside = map_.addObj(std::make_unique<Probe>(Layer::bullet, std::move(shot)));
    // About 14 away from the querier with radii of 10 each, so the two overlap and only noInGrid
    // can keep this one out. The explicit updateGrid shows that refreshing the cells does not
    // bring it in either.
    outside.setPosition({190, 190});
    map_.updateGrid(outside);
    EXPECT_TRUE(hitsOf(querier, {Layer::monster, Layer::bullet}).empty());
}

TEST_F(MapTest, DepthOrdersByScaleThenHeightThenAge) {
    Probe& low = place(Layer::monster, {100, 100});
    Probe& high = place(Layer::monster, {100, 300});
    Probe& small = place(Layer::monster, {100, 50});
    small.setScale(0.5);
    Probe& twin = place(Layer::monster, {100, 300});
    map_.update(kStepSeconds);
    // Smaller scale lies furthest back, then greater y, then the object added first. So small is
    // behind everything although its y is the lowest, and twin lies in front of high only because
    // it came later.
    EXPECT_LT(small.z(), high.z());
    EXPECT_LT(high.z(), twin.z());
    EXPECT_LT(twin.z(), low.z());
    EXPECT_EQ(low.updates, 1);
}

TEST_F(MapTest, ACrowdTakesTheSameDepthOrderAsAFew) {
    // Enough for the crowd's way of sorting, with shared heights where age decides, then one far off that bunches the
    // rest into one bucket, then a change of scale that sends the frame back to the plain way.
    std::vector<Probe*> crowd;
    for (int index = 0; index < 300; ++index)
        crowd.push_back(&place(Layer::bullet, {100, index % 7 == 0 ? 360 : random_.real(0, 720)}));
    const auto expectOrder = [&] {
        std::vector<Probe*> expected = crowd;
        // The crowd vector is in order of adding, so a stable sort leaves equal scale and height
        // in order of age, which is the tie rule the map has to match. The lambda reads positions
        // and scales anew on each call.
        std::ranges::stable_sort(expected, [](const Probe* a, const Probe* b) {
            if (a->scale().y != b->scale().y) return a->scale().y < b->scale().y;
            return a->y() > b->y();
        });
        std::vector<Actor*> order;
        for (const auto& handle : map_.layer(Layer::bullet)) order.push_back(handle.get());
        EXPECT_TRUE(std::ranges::equal(order, expected));
    };
    map_.update(kStepSeconds);
    expectOrder();
    crowd[6]->setPosition({100, -1e300});
    map_.update(kStepSeconds);
    expectOrder();
    crowd[5]->setScale(2);
    map_.update(kStepSeconds);
    expectOrder();
}

TEST_F(MapTest, TheSweepRemovesTheDeadAndKeepsTheTally) {
    Probe::deaths = 0;
    Probe& boss = place(Layer::monster, {100, 100}, 10, 1, "boss_07");
    Probe& grunt = place(Layer::monster, {300, 100}, 10, 0);
    Probe& fled = place(Layer::monster, {500, 100}, 10, 0);
    place(Layer::monster, {700, 100});
    // A death code only marks the object; the next update runs die() and takes it out. All three
    // marked probes get die(), but the tally of 2 leaves out the one marked removed.
    boss.death = Death::killed;
    grunt.death = Death::killed;
    fled.death = Death::removed;
    map_.update(kStepSeconds);
    EXPECT_EQ(Probe::deaths, 3);
    EXPECT_EQ(map_.bookkeeping().Boss_Code, "boss_07");
    EXPECT_EQ(map_.bookkeeping().Blame_Count, 2);
    EXPECT_EQ(map_.targetCount(), 1);
    EXPECT_EQ(map_.cellCount(2, 2), 0u);
}

TEST_F(MapTest, APausedFieldStandsStill) {
    Probe& probe = place(Layer::monster, {100, 100});
    map_.pause(true);
    // Marked while paused, the probe must stay counted until the pause ends, since a paused update
    // neither updates nor sweeps.
    probe.death = Death::killed;
    map_.update(kStepSeconds);
    EXPECT_EQ(probe.updates, 0);
    EXPECT_EQ(map_.targetCount(), 1);
    map_.pause(false);
    map_.update(kStepSeconds);
    EXPECT_EQ(map_.targetCount(), 0);
}

TEST_F(MapTest, ForEachCanPassOverTimedObjects) {
    place(Layer::monster, {100, 100}, 10, 8);
    place(Layer::monster, {200, 100}, 10, 0);
    int all = 0;
    int untimed = 0;
    // The flag set to true skips the object of type 8 and keeps the one of type 0. The boss layer
    // is empty and adds nothing.
    map_.forEach({Layer::monster, Layer::boss}, false, [&](Actor&) { ++all; });
    map_.forEach({Layer::monster, Layer::boss}, true, [&](Actor&) { ++untimed; });
    EXPECT_EQ(all, 2);
    EXPECT_EQ(untimed, 1);
}

TEST_F(MapTest, AnObjectAddedDuringTheFrameIsUpdatedInIt) {
    class Splitter final : public Actor {
    public:
        Splitter() : Actor(circle(5)) {}
        Layer layer() const override { return Layer::bullet; }
        void update(double) override {
            // Adding to the layer while the map is walking it is the point here: the walk has to
            // survive the growth and still reach the new object. The guard keeps it to one child.
            if (!split_) {
                split_ = true;
                child = &map->addObj(std::make_unique<Probe>(Layer::bullet, circle(5)));
            }
        }
        Probe* child = nullptr;

    private:
        bool split_ = false;
    };
    auto& splitter = map_.addObj(std::make_unique<Splitter>());
    map_.update(kStepSeconds);
    ASSERT_NE(splitter.child, nullptr);
    EXPECT_EQ(splitter.child->updates, 1);
}

TEST_F(MapTest, AHitEffectLeavesAsItEndsAndPlaysAgain) {
    constexpr auto kSpark = "actor/bullet/liubei_hit.xml";
    const auto effectsOn = [](const Node& parent) { return parent.childCount(); };
    int ended = 0;
    for (int round = 0; round < 2; ++round) {
        map_.addEffect({.file = kSpark, .x = 100, .y = 50, .callback = [&] { ++ended; }});
        map_.addEffect({.file = kSpark, .callback = [&] { ++ended; }});
        // Counts all children of the map, so this holds only while nothing else is on it; the host
        // probe is placed after the loop for that reason.
        ASSERT_EQ(effectsOn(map_), 2u);
        engine_.advance(3);
        EXPECT_EQ(effectsOn(map_), 0u);
        EXPECT_EQ(ended, 2 * (round + 1));
    }
    // One whose parent goes first never ends, and is not kept.
    Probe& host = place(Layer::monster, {300, 300});
    map_.addEffect({.file = kSpark, .callback = [&] { ++ended; }}, &host);
    // Removing the host takes the effect with it before it can finish, so its callback never runs
    // and the count stays at the 4 from the two rounds.
    host.remove();
    engine_.advance(3);
    EXPECT_EQ(ended, 4);
}

}  // namespace
}  // namespace ms::battle
