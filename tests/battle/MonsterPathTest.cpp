/*
 * Walks monsters along path groups and checks where they head, how fast they go, how they look on
 * the way and when they are removed. A monster gets its path either by code through spawn or from
 * a MonsterGroup route, which names an entry, a main and a leave group in that order. Tests then
 * move it with setMonsterLocation, which advances one monster by a number of seconds, or with
 * frames, which runs the whole battlefield together with the engine's timers. The stay time and
 * the growth after a zoom entry advance only with frames, so a test that mixes the two must count
 * them apart. The last tests check how a monster without a picture is shown.
 */
#include "MonsterFixture.h"

namespace ms::battle {
namespace {

using PathTest = MonsterTest;

TEST_F(PathTest, AMonsterWalksItsLegsAtItsSpeedAndSnapsOntoEachPoint) {
    monsterRow("m", 100, 60);
    // Offsets count from the spawn point, not from the point before: (1000, 300) gives (900, 300)
    // and then (900, 350).
    pathGroup("walk", db::PathType::once, {relativePath({{-100, 0}, {-100, 50}})});
    Monster& monster = spawn("m", {1000, 300}, "walk");
    EXPECT_EQ(monster.target(), (Vec2{900, 300}));
    monster.setMonsterLocation(0.5);
    // 60 px/s x 0.5 s = 30 px.
    EXPECT_DOUBLE_EQ(monster.x(), 970);
    monster.setMonsterLocation(1.0);
    EXPECT_DOUBLE_EQ(monster.x(), 910);
    // 30 more would pass the point: it snaps there and turns to the next leg.
    monster.setMonsterLocation(0.5);
    // Only 10 px were left of the leg. The other 20 px of the step are dropped, not carried into
    // the next leg.
    EXPECT_EQ(monster.position(), (Vec2{900, 300}));
    EXPECT_EQ(monster.target(), (Vec2{900, 350}));
    monster.setMonsterLocation(1.0);
    EXPECT_EQ(monster.position(), (Vec2{900, 350}));
    // The second leg is 50 px, less than the 60 px step, and a group walked once has nothing after
    // it.
    EXPECT_FALSE(monster.walking());
}

TEST_F(PathTest, APingPongGroupWalksBackAndForthForEver) {
    monsterRow("m");
    // All three paths are the same, so their points stand at 990, 980 and 970 whichever is walked,
    // and the middle one is where a backward walk starts.
    const db::Path leg = relativePath({{-10, 0}, {-20, 0}, {-30, 0}});
    pathGroup("pingpong", db::PathType::backAndForth, {leg, leg, leg});
    Monster& monster = spawn("m", {1000, 300}, "pingpong");
    struct Step {
        int path;
        bool backward;
    };
    // Path numbers start at 1, where the monster begins. The first time it reaches the end it
    // walks path 3 back as well; after that it turns straight from 3 forward to 2 backward, and
    // from 1 backward to 2 forward, so the end paths are not walked twice in a row.
    const std::vector<Step> expected{{2, false}, {3, false}, {3, true}, {2, true}, {1, true},
                                     {2, false}, {3, false}, {2, true}, {1, true}};
    for (const Step& step : expected) {
        monster.nextPath();
        EXPECT_EQ(monster.pathIndex(), step.path);
        EXPECT_EQ(monster.walkingBackward(), step.backward);
    }
    // A backward path starts at its last point but one.
    EXPECT_EQ(monster.target(), (Vec2{980, 300}));
}

TEST_F(PathTest, AGroupWithNothingToWalkLeavesTheMonsterStanding) {
    monsterRow("m");
    pathGroup("nothing", db::PathType::backAndForth, {});
    // A type of no meaning is not walked, paths or not.
    pathGroup("unknown", static_cast<db::PathType>(6), {relativePath({{-10, 0}})});
    for (const char* code : {"nothing", "unknown"}) {
        Monster& monster = spawn("m", {1000, 300}, code);
        EXPECT_EQ(monster.nextPath(), false) << code;
        // A second is long enough to notice a walk: at the default speed it would cover 60 px.
        frames(30);
        EXPECT_FALSE(monster.walking()) << code;
        EXPECT_EQ(monster.position(), (Vec2{1000, 300})) << code;
    }
}

TEST_F(PathTest, AccelerationCountsPerSixtiethAndNeverReverses) {
    monsterRow("m", 100, 60);
    // The point lies far enough off that three seconds of walking never reach it, so no snap hides
    // the speed.
    db::Path path = relativePath({{-1000, 0}});
    path.points[0].acceleration = -0.5;
    pathGroup("slowing", db::PathType::once, {path});
    Monster& monster = spawn("m", {1200, 300}, "slowing");
    // 60 - 0.5 x 60 x 1 = 30 px/s over one second.
    monster.setMonsterLocation(1);
    // The speed reached at the end of the step holds for the whole step, hence 30 px and not the
    // average's 45.
    EXPECT_DOUBLE_EQ(monster.x(), 1170);
    monster.setMonsterLocation(1);
    // The next second takes off another 30 px/s, which leaves 0.
    EXPECT_DOUBLE_EQ(monster.x(), 1170);
    monster.setMonsterLocation(1);
    // Unclamped, the speed would now be -30 px/s and the monster would be back at 1200.
    EXPECT_DOUBLE_EQ(monster.x(), 1170);
}

TEST_F(PathTest, AStepPastThePointSnapsOntoIt) {
    monsterRow("m", 100, 100);
    pathGroup("steep", db::PathType::once, {relativePath({{-10, 20}})});
    Monster& monster = spawn("m", {1000, 300}, "steep");
    // The step is 50 px and the point about 22 px away, so both coordinates must land exactly.
    monster.setMonsterLocation(0.5);
    EXPECT_EQ(monster.position(), (Vec2{990, 320}));
}

TEST_F(PathTest, TheEntryPathHandsOverToTheMainPathFromWhereItEnded) {
    monsterRow("m", 100, 100);
    // Shorter than the 100 px step below, so a single call ends the entry.
    pathGroup("in", db::PathType::once, {relativePath({{-50, 0}})});
    pathGroup("main", db::PathType::once, {relativePath({{0, 40}})});
    db::MonsterGroup group;
    group.route.pathEnter = "in";
    group.route.path = "main";
    Monster& monster = map_.addObj(Monster::newMonster("m", {1000, 300}, map_, &group));
    EXPECT_EQ(monster.target(), (Vec2{950, 300}));
    monster.setMonsterLocation(1);
    // The main path's offset is added to where the entry ended, (950, 300) + (0, 40), not to the
    // birth point.
    EXPECT_EQ(monster.target(), (Vec2{950, 340}));
}

TEST_F(PathTest, AZoomEntryWithNothingAfterItStaysSmallGreyAndUntouchable) {
    monsterRow("m", 100, 100);
    // Shrunk, it comes out from behind the field; enlarged, from before it.
    for (const auto& [scale, depth] : {std::pair(0.4, -10), std::pair(1.5, 10)}) {
        db::Path zoom = relativePath({{-50, 0}});
        zoom.zoom = scale;
        pathGroup("in", db::PathType::once, {zoom});
        // The growth back is timed by the main group's second path. With one path here, nothing
        // starts it.
        pathGroup("main", db::PathType::once, {relativePath({{0, 40}})});
        db::MonsterGroup group;
        group.route.pathEnter = "in";
        group.route.path = "main";
        Monster& monster = map_.addObj(Monster::newMonster("m", {1000, 300}, map_, &group));
        EXPECT_TRUE(monster.untouchabled);
        EXPECT_DOUBLE_EQ(monster.scale().x, scale);
        EXPECT_EQ(monster.z(), depth);
        // Taken right after the spawn and compared later, so the test does not depend on the exact
        // shade.
        const Color grey = monster.color();
        monster.setMonsterLocation(1);
        EXPECT_TRUE(monster.untouchabled);
        EXPECT_DOUBLE_EQ(monster.scale().x, scale);
        EXPECT_EQ(monster.color(), grey);
    }
}

TEST_F(PathTest, AZoomEntryGrowsBackOverTheNextLeg) {
    monsterRow("m", 100, 100);
    db::Path zoom = relativePath({{-50, 0}});
    zoom.zoom = 0.5;
    pathGroup("in", db::PathType::once, {zoom});
    // The second path sets the length of the growth; the first is where the monster heads
    // meanwhile.
    pathGroup("main", db::PathType::once, {relativePath({{0, 40}}), relativePath({{-50, 100}})});
    db::MonsterGroup group;
    group.route.pathEnter = "in";
    group.route.path = "main";
    Monster& monster = map_.addObj(Monster::newMonster("m", {1000, 300}, map_, &group));
    // Ends the entry and starts the growth, which then needs engine frames to go on.
    monster.setMonsterLocation(1);
    // From (950, 300) to the birth point (1000, 300) + (-50, 100): 100 px at 100 px/s.
    EXPECT_TRUE(monster.untouchabled);
    frames(15);
    // Half of the one second: 0.5 + 0.5 x 0.5 = 0.75. One frame is worth about 0.017, which the
    // tolerance allows for.
    EXPECT_NEAR(monster.scale().x, 0.75, 0.02);
    frames(15);
    // At 30 frames the growth is only just complete; the monster is released on the frame after.
    ASSERT_TRUE(monster.untouchabled);
    // Grown back, it stands among the others at depth 0.
    frames(1);
    EXPECT_FALSE(monster.untouchabled);
    EXPECT_DOUBLE_EQ(monster.scale().x, 1);
    EXPECT_EQ(monster.z(), 0);
}

TEST_F(PathTest, LeavingStopsTheGrowthBackFromAZoomEntry) {
    // 0.6 s are 18 frames. The second given to setMonsterLocation does not count towards the stay,
    // so after 15 frames the monster is still here and after 19 it is leaving.
    monsterRow("m", 100, 100).time = 0.6;
    db::Path zoom = relativePath({{-50, 0}});
    zoom.zoom = 0.5;
    pathGroup("in", db::PathType::once, {zoom});
    pathGroup("main", db::PathType::once, {relativePath({{0, 40}}), relativePath({{-50, 100}})});
    pathGroup("run", db::PathType::once, {relativePath({{0, 10}})});
    db::MonsterGroup group;
    group.route = {"in", "main", "run"};
    Monster& monster = map_.addObj(Monster::newMonster("m", {1000, 300}, map_, &group));
    monster.setMonsterLocation(1);
    frames(15);
    ASSERT_FALSE(monster.isLeaving());
    // The stay of 0.6 s runs out halfway through the one-second growth.
    frames(4);
    ASSERT_TRUE(monster.isLeaving());
    const double scale = monster.scale().x;
    EXPECT_LT(scale, 1);
    EXPECT_TRUE(monster.untouchabled);
    // The monster is gone once its short way out ends; until then its size holds.
    const Handle<Monster> leaving = monster;
    // The handle empties when the monster is destroyed, which a plain reference could not show.
    int framesSeen = 0;
    for (; framesSeen < 30 && leaving; ++framesSeen) {
        frames(1);
        if (leaving) {
            EXPECT_DOUBLE_EQ(leaving->scale().x, scale);
        }
    }
    // Guards against a monster that vanishes at once, in which case the size would hardly have
    // been compared.
    EXPECT_GE(framesSeen, 5);
}

TEST_F(PathTest, ColdSlowsTheWalkTowardsTheFrozenShare) {
    db::Monster& row = monsterRow("m", 1000, 60);
    row.holder = "ice";
    row.ratio = 0;
    db::Holder holder;
    db::TemperaturePart temperature;
    temperature.negativeLimit = 0.5;
    // The share of the speed that is left at the full cold limit: 60 x 0.2 = 12 px/s, so cold
    // alone never stops the walk.
    temperature.frozen = 0.2;
    holder.temperature = temperature;
    db_.holder.put("ice", holder);
    // A quarter against the limit of a half, so one application brings the monster halfway to its
    // coldest.
    db_.buff.put("chill", {"chill", db::BuffType::temper, -0.25});
    pathGroup("walk", db::PathType::once, {relativePath({{-1000, 0}})});
    Monster& monster = spawn("m", {1200, 300}, "walk");
    DamageInfo chill = hit(1000);
    chill.buff = {"chill"};
    monster.onDamage(chill);
    frames(1);
    ASSERT_TRUE(monster.isCold());
    // At half the cold limit: 60 x 0.2 + 60 x 0.8 x 0.5 = 36 px/s.
    const double before = monster.x();
    // The frame above already moved the monster, so the distance is measured from its place after
    // that frame.
    monster.setMonsterLocation(1);
    EXPECT_NEAR(before - monster.x(), 36, 1e-9);
}

TEST_F(PathTest, VectorFlightAddsItsAccelerationEachFrame) {
    monsterRow("m", 100, 30);
    db::PathGroup& group = pathGroup("fly", db::PathType::heading, {});
    // The heading, where 90 points right, then the factor on the row's speed and the amount added
    // to it each frame.
    group.vector = {90, 2, 3};
    Monster& monster = spawn("m", {100, 300}, "fly");
    frames(1);
    // Straight right: (30 x 2 + 3) / 30.
    EXPECT_NEAR(monster.x(), 102.1, 1e-9);
    EXPECT_NEAR(monster.y(), 300, 1e-9);
}

TEST_F(PathTest, LeavingTheScreenOrTheRunAwayPathRemovesWithoutReward) {
    monsterRow("m", 100, 3000);
    monsterRow("stayer", 100, 600).time = 0.5;
    pathGroup("off", db::PathType::once, {relativePath({{-2000, 0}})});
    // A path to where the monster already stands, so it waits there for its stay to run out.
    pathGroup("stand", db::PathType::once, {relativePath({{0, 0}})});
    pathGroup("run", db::PathType::once, {relativePath({{0, 10}})});
    // At 3000 px/s it makes 100 px a frame, so the first one takes it from 50 to -50, past the
    // left edge.
    Monster& runner = spawn("m", {50, 300}, "off");
    db::MonsterGroup group;
    group.route = {"", "stand", "run"};
    Monster& stayer = map_.addObj(Monster::newMonster("stayer", {600, 300}, map_, &group));
    EXPECT_EQ(deathWithin(runner, 1), Death::removed);
    // With the frame spent on the runner these make 16, one more than the stay of 0.5 s.
    frames(15);
    EXPECT_TRUE(stayer.isLeaving());
    // The way out is 10 px and a frame covers 20, so it ends almost at once.
    EXPECT_EQ(deathWithin(stayer, 3), Death::removed);
}

TEST_F(PathTest, AUnitWithNoRunAwayPathFinishesThePathItIsOnAndIsThenRemoved) {
    monsterRow("m", 100, 300).time = 0.3;
    pathGroup("long", db::PathType::once, {relativePath({{-300, 0}, {-600, 0}, {-900, 0}})});
    db::MonsterGroup group;
    // No group is stored under the third code, so the monster has no way out to walk.
    group.route = {"", "long", "nowhere"};
    Monster& monster = map_.addObj(Monster::newMonster("m", {1200, 300}, map_, &group));
    std::optional<Vec2> removedAt;
    // Steps by hand instead of through deathWithin, because the position must also be read before
    // the engine destroys the monster. At 10 px a frame the 900 px take about 90 frames.
    for (int frame = 0; frame < 200 && !removedAt; ++frame) {
        map_.update(kStep);
        if (monster.death == Death::removed) removedAt = monster.position();
        engine_.step();
    }
    ASSERT_TRUE(removedAt) << "it leaves after 0.3 s";
    // The stay ends on the first leg, near x = 1110, whose own end would be (900, 300).
    EXPECT_EQ(*removedAt, (Vec2{300, 300})) << "at the path's last point, not the end of the leg it left on";
}

TEST_F(PathTest, AUnitThatLeavesOnItsEntryWalksTheLeaveGroupTwice) {
    // 15 frames at 100 px/s, so the stay runs out 50 px into the 300 px entry.
    monsterRow("m", 100, 100).time = 0.5;
    pathGroup("in", db::PathType::once, {relativePath({{-300, 0}})});
    pathGroup("main", db::PathType::once, {relativePath({{0, 0}})});
    pathGroup("run", db::PathType::once, {relativePath({{0, 100}})});
    db::MonsterGroup group;
    group.route = {"in", "main", "run"};
    Monster& monster = map_.addObj(Monster::newMonster("m", {1000, 300}, map_, &group));
    // Leaves at (950, 300) for the base point + (0, 100); there the entry group is done, the base point moves
    // to where it stands, and the leave group starts again from it.
    ASSERT_EQ(deathWithin(monster, 60), std::nullopt);
    EXPECT_TRUE(monster.isLeaving());
    EXPECT_EQ(monster.target(), (Vec2{1000, 500}));
    // The first walk out is about 112 px and the second 100 px. With the entry's half second this
    // makes about 2.6 s, which falls between frames 60 and 100.
    EXPECT_EQ(deathWithin(monster, 40), Death::removed);
}

TEST_F(PathTest, ACompanionOnAPathWithoutPointsRidesOnWithoutAFault) {
    monsterRow("child", 10);
    db::Monster& parent = monsterRow("parent", 100);
    db::Companion companion;
    companion.moduleCode = "child";
    companion.path = "hollow";
    companion.hpShare = db::HpShare::shared;
    parent.groupModule = {companion};
    // The group has a path, but the path has no points, so there is no first point to head for.
    pathGroup("hollow", db::PathType::once, {db::Path{}});
    spawn("parent", {500, 300});
    frames(5);
    // The companion comes before its parent in the layer.
    Monster& child = *monstersIn(Layer::monster).front();
    EXPECT_EQ(child.position(), (Vec2{500, 300}));
    EXPECT_FALSE(child.death);
}

TEST_F(PathTest, AMonsterWithoutAPictureShowsItsShapeInItsRowsColourEvenAfterAHit) {
    constexpr Color kTint{40, 120, 200};
    monsterRow("plain");
    monsterRow("tinted").color = kTint;
    Monster& plain = spawn("plain", {300, 300});
    Monster& tinted = spawn("tinted", {700, 300});
    EXPECT_EQ(plain.ani->color(), Color::white()) << "an untinted stand-in keeps its own look";
    EXPECT_EQ(tinted.ani->color(), kTint);
    EXPECT_EQ(tinted.color(), Color::white()) << "the tint is the stand-in's, not laid on twice";
    // Twice the radius of 20 that the fixture's "round" row gives.
    EXPECT_EQ(tinted.shape, (Size{40, 40}));
    // 10 of 100 hit points, so the monster survives to show its colour again.
    tinted.onDamage(hit(10));
    frames(2);
    EXPECT_EQ(tinted.ani->color(), kTint) << "the hit's flash gives the tint back";
}

TEST_F(PathTest, AMonsterWithoutAPictureOrShapeKeepsItsAnchorFinite) {
    db::MonsterRes bare;
    bare.code = "bare";
    bare.collisionType = db::MonsterShape::picture;
    bare.offset = {10, 5};
    db_.monsterRes.put("bare", bare);
    monsterRow("ghost").resCode = "bare";
    Monster& ghost = spawn("ghost", {500, 300});
    // There is no picture size to set the offset against, so the anchor falls back to the middle.
    EXPECT_EQ(ghost.anchor(), (Vec2{0.5, 0.5}));
    EXPECT_FALSE(std::isnan(ghost.getSize().x));
}

}  // namespace
}  // namespace ms::battle
