/*
 * Pins down the plain projectile and the factory that makes it: flight, hits, the hit filter,
 * rage, reuse and fans. The fixture's rows move 10 px a step with a radius of 10, so the tests
 * place targets where contact falls in a known frame. A projectile that hits is marked spent first
 * and leaves the layer afterwards, which is why many tests take one more step. The last test sends
 * rows with zeros or absent parts through the more special kinds.
 */
#include "BulletFixture.h"

namespace ms::battle {
namespace {

using db::BulletKind;
using testing::DoubleNear;
using testing::ElementsAre;

class PlainBulletTest : public BulletTest {
protected:
    PlainBulletTest() {
        addRow("shot", BulletKind::jichu, [](db::BulletRow& row) {
            // Scales the attack: 100 becomes a hit of 66.7.
            row.quotiety = 0.667;
            row.killId = 7;
            row.stun = 1.5;
            row.buff = {"burn"};
        });
        addRow("spit", BulletKind::jichu, [](db::BulletRow& row) { row.bulletType = 1; });
        addRow("still", BulletKind::jichu, [](db::BulletRow& row) {
            // Stays where it is put, so the point of contact is easy to work out.
            row.speed = 0;
            row.special.effect = "spark.plist";
        });
        addRow("charged", BulletKind::jichu, [](db::BulletRow& row) {
            // Names the holder row that sets how rage is capped and fades. The life of ten seconds
            // leaves room for several decay periods.
            row.holder = "hot";
            row.effectTime = 10;
        });
        addRow("warmed", BulletKind::jichu, [](db::BulletRow& row) {
            row.holder = "warm";
            row.effectTime = 10;
        });
        // Loses 50 × 0.2 = 10 rage a second, while "warm" below loses 25. The loss is a share of
        // the limit, not of the rage at hand.
        db_.holder.put("hot",
                       db::Holder{.code = "hot", .rage = db::RagePart{.limit = 50, .decayNum = 0.2, .decay = 1}});
        db_.holder.put("warm",
                       db::Holder{.code = "warm", .rage = db::RagePart{.limit = 50, .decayNum = 0.5, .decay = 1}});
        db_.buff.put("fury", db::Buff{.code = "fury", .type = db::BuffType::rage, .amount = 30});
        // A buff of another type, there to show that it adds no rage.
        db_.buff.put("chill", db::Buff{.code = "chill", .type = db::BuffType::temper, .amount = -0.5});
    }
};

TEST_F(PlainBulletTest, FliesStraightForItsTimeThenIsSpent) {
    Bullet& shot = fire("shot", {100, 100}, 90);
    step(15);
    EXPECT_NEAR(shot.x(), 100, 1e-9);
    EXPECT_NEAR(shot.y(), 250, 1e-9);
    // Rotation runs opposite to the flight direction, so a shot going straight up at 90 is drawn
    // at -90.
    EXPECT_DOUBLE_EQ(shot.rotation(), -90);
    // This makes 59 steps, one short of the two seconds of life; the sixtieth removes the shot.
    step(44);
    EXPECT_EQ(bullets(), 1u);
    step(1);
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(PlainBulletTest, HitsTheFirstMonsterWithItsRowsRecord) {
    Target& grunt = monster({200, 100});
    // Centres 30 px apart, exactly the sum of the radii; the first step closes the gap to 20.
    Bullet& shot = fire("shot", {170, 100});
    step();
    EXPECT_THAT(grunt.hits, ElementsAre(DoubleNear(66.7, 1e-9)));
    EXPECT_EQ(grunt.last.camp, Camp::own);
    EXPECT_EQ(grunt.last.stun, 1.5);
    EXPECT_THAT(grunt.last.buff, ElementsAre("burn"));
    EXPECT_EQ(grunt.lastKillId, 7);
    EXPECT_TRUE(shot.spent());
    // The spent shot is still near the monster in this step, so a second hit would show here.
    step();
    EXPECT_EQ(grunt.hits.size(), 1u);
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(PlainBulletTest, OffScreenItHitsNothingYetFliesOn) {
    Target& beyond = monster({1400, 300});
    fire("shot", {1250, 300});
    // In 30 steps it flies from 1250 to 1550, straight through the monster at 1400, and has half
    // its life left.
    step(30);
    EXPECT_TRUE(beyond.hits.empty());
    EXPECT_EQ(bullets(), 1u);
}

TEST_F(PlainBulletTest, TheHitFilterFollowsTheCamps) {
    Target& grunt = monster({100, 100});
    Target& corpse = monster({200, 100});
    // A dead monster is skipped by every camp in the table, as is the one marked untouchable
    // below.
    corpse.death = Death::killed;
    Target& entering = monster({300, 100});
    entering.untouchabled = true;
    Target& ownUnit = unit({400, 100}, Camp::own);
    Target& rivalUnit = unit({500, 100}, Camp::opponent);
    Target& wild = unit({600, 100}, Camp::hostile);
    Ship& ours = ship(Layer::mother, {100, 500});
    Ship& theirs = ship(Layer::othermother, {1100, 500});

    struct Case {
        Camp camp;
        std::vector<bool> hits;  // grunt, corpse, entering, own unit, rival unit, wild unit, ours, theirs
    };
    const Case cases[] = {
        {Camp::hostile, {false, false, false, true, true, false, true, true}},
        {Camp::own, {true, false, false, false, true, true, false, true}},
        {Camp::opponent, {true, false, false, true, false, true, true, false}},
    };
    for (const Case& row : cases) {
        Bullet& probe = fire("shot", {640, 650}, 0, row.camp);
        std::vector<bool> hits;
        for (Actor* target :
             std::initializer_list<Actor*>{&grunt, &corpse, &entering, &ownUnit, &rivalUnit, &wild, &ours, &theirs})
            hits.push_back(probe.mayHit(*target));
        EXPECT_EQ(hits, row.hits) << "camp " << static_cast<int>(row.camp);
    }
}

TEST_F(PlainBulletTest, AProjectilePassesItsOwnSideAndHitsTheOther) {
    Ship& ours = ship(Layer::mother, {300, 300});
    Ship& theirs = ship(Layer::othermother, {700, 300});
    Target& ownUnit = unit({500, 300}, Camp::own);
    fire("shot", {200, 300});
    // The shot covers up to 450 px from 200, crossing its own ship and unit, and touches the far
    // ship's edge at 650 after 44 steps.
    step(45);
    EXPECT_TRUE(ours.hits.empty());
    EXPECT_TRUE(ownUnit.hits.empty());
    EXPECT_EQ(theirs.hits.size(), 1u);

    Target& rivalUnit = unit({1000, 500}, Camp::opponent);
    fire("shot", {1100, 500}, 180, Camp::opponent);
    // Starts in touch with the opponent's own ship, whose edge is at 650, and must leave it unhurt
    // before it reaches the player's ship.
    fire("shot", {640, 340}, 180, Camp::opponent);
    step(30);
    EXPECT_TRUE(rivalUnit.hits.empty());
    EXPECT_EQ(theirs.hits.size(), 1u);
    EXPECT_EQ(ours.hits.size(), 1u);
}

TEST_F(PlainBulletTest, InAStageAMonsterBulletSkipsMonstersAndAHiddenShip) {
    Target& grunt = monster({230, 300});
    Target& ally = unit({600, 300}, Camp::own);
    Ship& ours = ship(Layer::mother, {100, 300});
    // Already touches the monster at 230 when it is fired, so a wrong filter would spend it at
    // once and the unit at 600 would go unhit.
    fire("spit", {260, 300}, 0, Camp::hostile, 40);
    step(35);
    EXPECT_TRUE(grunt.hits.empty());
    EXPECT_THAT(ally.hits, ElementsAre(40));
    // A stage monster's bullet hands on no camp with its damage.
    EXPECT_FALSE(ally.last.camp.has_value());

    map_.setHiding(true);
    // Fifteen steps take it from 165 to 15, through the whole width of the hidden ship. The same
    // shot fired again below hits within two steps.
    fire("spit", {165, 300}, 180, Camp::hostile, 40);
    step(15);
    EXPECT_TRUE(ours.hits.empty());
    map_.setHiding(false);
    fire("spit", {165, 300}, 180, Camp::hostile, 40);
    step(2);
    EXPECT_THAT(ours.hits, ElementsAre(40));
    EXPECT_TRUE(grunt.hits.empty());
}

TEST_F(PlainBulletTest, ItsLastFrameMayHitAShipAndAMonster) {
    Ship& theirs = ship(Layer::othermother, {700, 300});
    Target& guard = monster({640, 300});
    // One step brings it to 655, where it overlaps the ship's edge at 650 and the monster at 640.
    // Both are hit in that frame, since being spent on one does not cancel the other.
    fire("shot", {645, 300});
    step();
    EXPECT_EQ(theirs.hits.size(), 1u);
    EXPECT_EQ(guard.hits.size(), 1u);
}

/// Records where its hit effects show.
class EffectProbe final : public Bullet {
public:
    using Bullet::Bullet;
    std::vector<Vec2> shown;

protected:
    // Keeps the point and builds nothing, so the test sees the computed place without any effect
    // being loaded.
    void buildHitEffect(const std::string&, Vec2 at, Actor*) override { shown.push_back(at); }
};

TEST_F(PlainBulletTest, TheHitEffectShowsWhereTheShapesTouch) {
    monster({40, 0}, 30);
    // Made by hand, as the factory would make a plain Bullet. Direction, place and damage, which
    // the factory would otherwise fill in, are therefore set here.
    auto probe = std::make_unique<EffectProbe>(*db_.bullets.find("still"), map_, Camp::own);
    probe->set({0, 0}, 0, 0);
    probe->damage = 10;
    EffectProbe& shot = map_.addObj(std::move(probe));
    step();
    ASSERT_EQ(shot.shown.size(), 1u);
    // The monster's edge is at 40 - 30 = 10, which is also where the shot's radius of 10 ends.
    EXPECT_NEAR(shot.shown[0].x, 10, 1e-9);
    EXPECT_NEAR(shot.shown[0].y, 0, 1e-9);
}

TEST_F(PlainBulletTest, RageIsCappedDecaysToZeroAndAddsToAHit) {
    Bullet& shot = fire("charged", {100, 600}, 0, Camp::own, 100);
    // Only "fury" counts here: "chill" has another type and "nothing" has no row, and neither
    // disturbs the sum.
    shot.addBuff({"fury", "chill", "nothing"});
    EXPECT_EQ(shot.rage(), 30);
    // 30 + 30 + 30 would be 90, and the limit holds it at 50.
    shot.addBuff({"fury", "fury"});
    EXPECT_EQ(shot.rage(), 50);
    step(31);  // just past one decay period: one step of limit × decayNum
    EXPECT_NEAR(shot.rage(), 40, 1e-9);
    // Placed 25 px ahead of where the shot is now, so contact comes in the next step, before
    // another decay. The attack of 100 then strikes with the remaining 40 on top.
    Target& grunt = monster({shot.x() + 25, 600});
    step();
    EXPECT_THAT(grunt.hits, ElementsAre(DoubleNear(140, 1e-9)));

    Bullet& faint = fire("warmed", {100, 500});
    faint.addBuff({"fury"});
    step(31);
    // 30 - 25 leaves 5. The next period would take 25 again, and the rage stops at zero instead of
    // going negative.
    EXPECT_NEAR(faint.rage(), 5, 1e-9);
    step(60);
    EXPECT_EQ(faint.rage(), 0);
}

TEST_F(PlainBulletTest, ASpentShotFliesAgainForItsRowAsIfNew) {
    Target& first = monster({200, 600});
    Bullet& spent = fire("charged", {170, 600});
    spent.addBuff({"fury"});
    // A handle, unlike the reference, notices when the projectile is retired, even though the
    // object is kept for another shot.
    const Handle<Bullet> held(spent);
    const int firstIndex = spent.actorIndex;
    step();
    ASSERT_THAT(first.hits, ElementsAre(130));
    EXPECT_FALSE(held) << "a kept projectile is gone for those who held it";

    // A kept projectile is reused only for its own row, because its shape and picture come from
    // there.
    EXPECT_NE(&fire("shot", {100, 100}), &spent) << "another row makes its own";
    // Takes up the kept object, while the identical shot below finds none left and is newly made.
    // That one is the measure for everything that reuse has to reset.
    Bullet& again = fire("charged", {100, 300}, 90, Camp::opponent, 50);
    Bullet& fresh = fire("charged", {100, 300}, 90, Camp::opponent, 50);
    ASSERT_EQ(&again, &spent);
    // A new index marks the reused object as a new shot, so nothing that goes by the index
    // mistakes it for the old one.
    EXPECT_GT(again.actorIndex, firstIndex);
    // A few steps of flight let any leftover speed, timer or pause show up as a difference between
    // the two.
    step(3);
    for (const Bullet* shot : {&again, &fresh}) {
        EXPECT_FALSE(shot->spent());
        EXPECT_EQ(shot->camp, Camp::opponent);
        EXPECT_EQ(shot->rage(), 0);
        EXPECT_EQ(shot->damage, 50);
        EXPECT_EQ(shot->position(), fresh.position());
        EXPECT_EQ(shot->rotation(), fresh.rotation());
        EXPECT_EQ(shot->shapeCenter(), fresh.shapeCenter());
        EXPECT_EQ(shot->getSize().width, fresh.getSize().width);
        EXPECT_FALSE(shot->paused());
    }
    Target& second = monster({again.x(), again.y() + 25});
    step();
    // Rage left from the first life would make one of these hits 80.
    EXPECT_THAT(second.hits, ElementsAre(50, 50)) << "both strike with their own damage alone";
}

TEST_F(PlainBulletTest, AMissingEffectIsReportedAndTheFrameGoesOn) {
    addRow("dim", BulletKind::jichu, [](db::BulletRow& row) { row.special.effect = "gone.plist"; });
    Target& grunt = monster({200, 100});
    Target& later = monster({1000, 100});
    fire("dim", {170, 100});
    // Hits in the same frame as the shot without its effect, so it shows that the fault in one
    // projectile does not hold up the next.
    fire("shot", {970, 100});
    step(3);
    EXPECT_EQ(grunt.hits.size(), 1u);
    EXPECT_EQ(later.hits.size(), 1u);
    EXPECT_EQ(bullets(), 0u);
    // One report for the missing file; the hit itself has already counted.
    EXPECT_THAT(engine_.errors(), ElementsAre(testing::HasSubstr("gone.plist")));
}

// The factory

TEST_F(PlainBulletTest, TheFactoryMakesNothingWithoutAMapOrARow) {
    EXPECT_TRUE(BulletFactory::newBullet("shot", {.atk = 100}, {0, 0}, 0, nullptr, Camp::own).empty());
    EXPECT_TRUE(BulletFactory::newBullet("nothing", {.atk = 100}, {0, 0}, 0, &map_, Camp::own).empty());
    // The row is there, but the picture entry it names is not. This case, like the missing map and
    // the unknown code above, makes nothing and reports nothing.
    addRow("unseen", BulletKind::jichu, [](db::BulletRow& row) { row.res = "nowhere"; });
    EXPECT_TRUE(BulletFactory::newBullet("unseen", {.atk = 100}, {0, 0}, 0, &map_, Camp::own).empty());
    // A skeleton that the art lacks is reported, and nothing is fired.
    db_.bulletRes.put("ghost", db::BulletRes{.code = "ghost", .res = "ghost.xml", .radius = 10});
    // Here the entry exists and the skeleton file behind it does not, which is the one case in
    // this test that leaves an error.
    addRow("haunt", BulletKind::jichu, [](db::BulletRow& row) { row.res = "ghost"; });
    EXPECT_TRUE(BulletFactory::newBullet("haunt", {.atk = 100}, {0, 0}, 0, &map_, Camp::own).empty());
    EXPECT_THAT(engine_.errors(), ElementsAre(testing::HasSubstr("ghost")));
    EXPECT_EQ(bullets(), 0u);
}

TEST_F(PlainBulletTest, AFanSpreadsAroundTheDirectionItsSideFaces) {
    struct Case {
        double direction;
        Camp camp;
        double around;
    };
    const Case cases[] = {
        {120, Camp::own, 60},      {-135, Camp::own, -45},      {90, Camp::own, 90},
        {-90, Camp::own, -90},     {30, Camp::hostile, 30},     {180, Camp::opponent, 180},
        {60, Camp::opponent, 120}, {-45, Camp::opponent, -135}, {150, Camp::opponent, 150},
    };
    for (const Case& row : cases)
        EXPECT_NEAR(BulletFactory::fanDirection(row.direction, row.camp), row.around, 1e-9)
            << row.direction << " for camp " << static_cast<int>(row.camp);
}

TEST_F(PlainBulletTest, AFanMakesOneChildPerAngleWithItsOwnFactor) {
    addRow("half", BulletKind::jichu, [](db::BulletRow& row) { row.quotiety = 0.5; });
    addRow("fan", BulletKind::sanshe, [](db::BulletRow& row) {
        // Must have no effect: the damage comes from the children's own rows, so 100 gives 50,
        // 66.7 and 50.
        row.quotiety = 9;
        // Angles and bullet codes are matched by position, the first angle with the first code.
        row.special.angleRange = {-10, 0, 10};
        row.special.bullets = {"half", "shot", "half"};
    });
    // Without any angles the fan has nothing to make and returns an empty list.
    addRow("bare", BulletKind::sanshe);
    const std::vector<Actor*> made = BulletFactory::newBullet("fan", {.atk = 100}, {300, 300}, 0, &map_, Camp::own);
    ASSERT_EQ(made.size(), 3u);
    std::vector<double> directions, damages;
    for (Actor* child : made) {
        directions.push_back(dynamic_cast<Bullet&>(*child).goaldir);
        damages.push_back(dynamic_cast<Bullet&>(*child).damage);
    }
    EXPECT_THAT(directions, ElementsAre(-10, 0, 10));
    EXPECT_THAT(damages, ElementsAre(50, DoubleNear(66.7, 1e-9), 50));
    EXPECT_TRUE(BulletFactory::newBullet("bare", {.atk = 100}, {300, 300}, 0, &map_, Camp::own).empty());
}

}  // namespace
}  // namespace ms::battle

namespace ms::battle {
namespace {

/// Rows with a zero where a kind divides, or without the part it reads: each is spent soon, and never lands anywhere
/// that is not a number.
TEST_F(BulletTest, DegenerateRowsAreSpentWithoutCrashOrNaN) {
    // Has none of the special part that its kind reads, as is the case for "blank" below.
    addRow("unturning", db::BulletKind::huixuan);
    addRow("stuck", db::BulletKind::tanshe, [](db::BulletRow& row) {
        row.speed = 0;
        row.special.radio = {1};
    });
    addRow("stalled", db::BulletKind::chuantou,
           [](db::BulletRow& row) { row.special.through = db::Pierce{.dis = 100, .speed = 0}; });
    addRow("instant", db::BulletKind::zhuizong, [](db::BulletRow& row) { row.effectTime = 0; });
    // Lives for three steps and has no blast described in its row.
    addRow("dud", db::BulletKind::baozha, [](db::BulletRow& row) { row.effectTime = 0.1; });
    addRow("blank", db::BulletKind::shandian);
    const char* codes[] = {"unturning", "stuck", "stalled", "instant", "dud", "blank"};
    for (std::size_t index = 0; index < std::size(codes); ++index) {
        // Lanes 100 px apart, from 60 to 560, keep each row's shot away from the monsters of the
        // others.
        const double y = 60 + 100 * static_cast<double>(index);
        // The shot starts right on this monster, and the second one 40 px on gives jumping or
        // piercing kinds somewhere to go.
        monster({300, y});
        monster({340, y});
        fire(codes[index], {300, y});
    }
    // Ten frames are a third of a second, far less than the default life of two seconds, so the
    // rows that keep that life must end for another reason.
    for (int frame = 0; frame < 10; ++frame) {
        step();
        for (const auto& handle : map_.layer(Layer::bullet))
            if (handle) {
                // A position that is not a number raises no error by itself and would just make
                // later comparisons false, so it is looked for in every frame.
                EXPECT_FALSE(std::isnan(handle->x()) || std::isnan(handle->y()));
            }
    }
    EXPECT_EQ(bullets(), 0u);
}

}  // namespace
}  // namespace ms::battle
