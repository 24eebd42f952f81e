// The arena's waves of neutral monsters, as the content gives them: which script a fight runs, when its monsters
// come, and who gets a neutral monster that falls.
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/PvpStage.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/user/User.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

// Runs a real PvpStage on the content's own rows. A test calls fight() first, because the other
// helpers work through arena_, which is null until then.
class ArenaWaveTest : public EngineTest {
protected:
    ArenaWaveTest() { user_.isPvp = true; }

    // The scene owns the stage and arena_ merely points at it. Changes to db_ that the fight
    // should see belong before this call.
    PvpStage& fight(double meanPower) {
        arena_ = &scene_.add<PvpStage>(BattleContext{db_, user_, random_}, db_.pvpArena.at("arena01"), meanPower);
        arena_->start();
        return *arena_;
    }

    void seconds(double time) {
        // Time is rounded to whole steps, so 3.5 seconds at 30 steps a second makes 105 frames.
        // Each frame updates the arena before the engine steps.
        for (auto frame = std::lround(time / kStepSeconds); frame > 0; --frame) {
            arena_->update(kStepSeconds);
            engine_.step();
        }
    }

    std::vector<Monster*> units(Layer layer) const {
        std::vector<Monster*> found;
        // Skips empty handles, actors that are not monsters and monsters already marked dead, so
        // the result holds just those still standing.
        for (const Handle<Actor>& handle : arena_->layer(layer))
            if (auto* unit = dynamic_cast<Monster*>(handle.get()); unit && !unit->death) found.push_back(unit);
        return found;
    }

    std::vector<std::string> codes(Layer layer) const {
        std::vector<std::string> found;
        for (const Monster* unit : units(layer)) found.emplace_back(unit->rowCode());
        return found;
    }

    // Held by value, so a test can rewrite an event row without touching the database that other
    // tests read.
    Database db_ = testDatabase();
    User user_;
    Random random_{5};
    PvpStage* arena_ = nullptr;
};

TEST_F(ArenaWaveTest, AFightRunsItsEventsScriptAndItsNextWaveWaitsForTheFieldToClear) {
    PvpStage& arena = fight(1000);
    ASSERT_NE(arena.pvp().arenaEvent, nullptr);
    EXPECT_EQ(arena.pvp().arenaEvent->eventID, 1003);
    seconds(3.5);
    EXPECT_EQ(codes(Layer::monster), std::vector<std::string>(6, "pvp_dl_18"));
    seconds(14);
    std::vector<std::string> expected(6, "pvp_dl_18");
    expected.insert(expected.end(), 6, "pvp_xfd_18");
    // By 17.5 seconds the second group has joined the first. Their order in the layer is not part
    // of the rule, so it is left open.
    EXPECT_THAT(codes(Layer::monster), testing::UnorderedElementsAreArray(expected));
    seconds(20);
    EXPECT_EQ(arena.waves().timeIndex, 1) << "twelve neutral monsters still stand";
    // Marking the deaths by hand empties the field without any hit. A few frames later the script
    // moves on, which 20 more seconds with the monsters standing did not bring about.
    for (Monster* unit : units(Layer::monster)) unit->death = Death::removed;
    seconds(0.2);
    EXPECT_EQ(arena.waves().timeIndex, 2);
}

TEST_F(ArenaWaveTest, ATimedWaveGivesWayOnItsClockOnceItsLastGroupsHaveCome) {
    // The new wave has to be in the row before fight() builds the stage. The test relies on a mean
    // power of 300 picking the front row.
    db_.arenaEvent.front().wave = "arenaWave19";
    PvpStage& arena = fight(300);
    seconds(17.5);
    const std::vector<std::string> standing = codes(Layer::monster);
    EXPECT_EQ(std::ranges::count(standing, "pvp_bomb_98"), 2);
    EXPECT_EQ(arena.waves().timeIndex, 1);
    seconds(3);
    // At 20.5 seconds the index has advanced although nobody was killed, unlike the wave in the
    // test above, which waits for an empty field.
    EXPECT_EQ(arena.waves().timeIndex, 2) << "with the first wave's monsters still standing";
    EXPECT_GE(codes(Layer::monster).size(), standing.size());
}

TEST_F(ArenaWaveTest, ANeutralMonsterComesBackForTheSideThatHitItLast) {
    fight(300);
    seconds(3.5);
    const std::vector<Monster*> neutral = units(Layer::monster);
    ASSERT_EQ(neutral.size(), 6u);
    const double fullHp = db_.monsters.at("pvp_dl_13").hp;
    struct Case {
        std::optional<Camp> lastHit;
        double heading;  ///< +1 towards the opponent's ship on the right, -1 towards the player's.
    };
    const Case cases[] = {{Camp::own, 1}, {Camp::opponent, -1}, {std::nullopt, 0}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& hit = cases[index];
        Monster& victim = *neutral[index];
        // Place and number are noted before the killing blow, as the victim may leave the field
        // while the frames below run.
        const Vec2 fell = victim.position();
        const int number = victim.no();
        // The opponent's scratch comes first in all three cases. It shows that the later hit
        // decides: an own hit replaces the record, and a hit without a camp wipes it.
        victim.onDamage(DamageInfo{.dmg = 1, .camp = Camp::opponent});
        victim.onDamage(DamageInfo{.dmg = DamageInfo::kWholeHp, .camp = hit.lastHit});
        seconds(2 * kStepSeconds);
        const std::vector<Monster*> captured = units(Layer::summonbullet);
        // The returning monster carries the number of the fallen one, so it can be told apart from
        // those captured in earlier rounds.
        const auto back = std::ranges::find(captured, number, &Monster::no);
        if (!hit.lastHit) {
            EXPECT_EQ(back, captured.end()) << "a hit of no side takes the record away";
            continue;
        }
        ASSERT_NE(back, captured.end()) << index;
        Monster& unit = **back;
        EXPECT_EQ(unit.camp, hit.lastHit);
        EXPECT_EQ(unit.rowCode(), "pvp_dl_13");
        EXPECT_NEAR(unit.x(), fell.x, 20);
        EXPECT_DOUBLE_EQ(unit.hp, fullHp);
        const double before = unit.x();
        seconds(1);
        // Multiplying by the heading lets one check serve both directions: a move of -40 with
        // heading -1 gives 40, which passes.
        EXPECT_GT((unit.x() - before) * hit.heading, 20) << "it rams the other side's ship";
    }
}

}  // namespace
}  // namespace ms::battle
