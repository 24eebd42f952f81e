// Whole battles with no window: every stage of the content comes to an end, and a seed decides a battle alone.

#include <set>

#include "app/battle/monster/Monster.h"
#include "app/battle/stage/BattleRun.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/rules/Loadouts.h"
#include "app/rules/PreparedRecords.h"
#include "app/user/User.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::battle {
namespace {

/// Enough for the longest stage to be won or lost.
constexpr double kTimeLimit = 1200;

class StageRunTest : public EngineTest {
protected:
    StageRunTest() : player_(PublicMethod::getInitialData(User{}, db_)), loadout_(PublicMethod::makeLoadout(player_)) {}

    RunResult play(std::optional<int> stageId, RunOptions options = {.timeLimit = kTimeLimit}) {
        RunResult result = BattleRun(db_, player_, stageId, loadout_, options).run();
        engine_.step();
        return result;
    }

    const Database& db_ = testDatabase();
    User player_;
    Loadout loadout_;
};

TEST_F(StageRunTest, EveryStageEndsInAWinOrALoss) {
    std::vector<std::string> undecided;
    int won = 0;
    int lost = 0;
    const auto tally = [&](const std::string& code, const RunResult& result) {
        if (!result.clear) undecided.push_back(code);
        (result.clear == 1 ? won : lost) += result.clear ? 1 : 0;
        EXPECT_THAT(engine_.errors(), testing::IsEmpty()) << code;
    };
    for (const db::Stage& stage : db_.taskInfo) tally(stage.code, play(stage.id));
    player_.isActivity = true;
    for (const db::ActivityStage& stage : db_.activity) {
        player_.ActivityCode = stage.code;
        tally(stage.code, play(std::nullopt));
    }
    EXPECT_THAT(undecided, testing::IsEmpty());
    RecordProperty("won", won);
    RecordProperty("lost", lost);
}

TEST_F(StageRunTest, TheEndlessModeGoesOnUntilTheShipFalls) {
    player_.EndlessFag = 1;
    const RunResult result = play(std::nullopt, {.timeLimit = 300});
    EXPECT_NE(result.clear, 1) << "it has no victory";
    EXPECT_GT(result.wavesStarted, 3);
    EXPECT_THAT(engine_.errors(), testing::IsEmpty());
}

/// Everything that the battle decides, as it stands after a frame.
std::vector<double> stateOf(Stage& stage) {
    std::vector<double> state{static_cast<double>(stage.waves().monster_count),
                              static_cast<double>(stage.tally().killed), stage.tally().money,
                              static_cast<double>(stage.bookkeeping().Blame_Count),
                              static_cast<double>(stage.waves().timeIndex)};
    for (const Layer layer : {Layer::gun, Layer::bullet, Layer::monster, Layer::summonbullet, Layer::mother})
        for (const Handle<Actor>& handle : stage.layer(layer))
            if (const Actor* object = handle.get())
                state.insert(state.end(), {object->x(), object->y(), object->hpShown()});
    return state;
}

TEST_F(StageRunTest, OneSeedGivesOneBattle) {
    // A stage late enough for bosses, calls, coins and pickups.
    const int stageId = db_.taskInfo.at("task30").id;
    const auto course = [&](std::uint64_t seed) {
        std::vector<std::vector<double>> states;
        {
            BattleRun run(db_, player_, stageId, loadout_, {.seed = seed, .timeLimit = 120});
            while (run.step()) states.push_back(stateOf(run.stage()));
        }
        engine_.step();
        return states;
    };
    const auto first = course(9);
    const auto second = course(9);
    ASSERT_GT(first.size(), 300u);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    EXPECT_NE(course(10), first) << "the seed decides";
}

TEST_F(StageRunTest, LooksDrawnOrNotDecideNothing) {
    const int stageId = db_.taskInfo.at("task30").id;
    const auto course = [&](bool looks) {
        std::vector<std::vector<double>> states;
        {
            BattleRun run(db_, player_, stageId, loadout_, {.seed = 9, .timeLimit = 120});
            Node& landing = engine_.scene()->add<Node>();
            if (looks) run.host().display.moneyEff = landing;
            while (run.step()) {
                // A window's effects draw from the engine's generator as they like.
                if (looks)
                    for (int draw = 0; draw < 7; ++draw) engine_.effectsRandom().next();
                states.push_back(stateOf(run.stage()));
            }
            landing.remove();
        }
        engine_.step();
        return states;
    };
    const auto headless = course(false);
    const auto shown = course(true);
    ASSERT_GT(headless.size(), 300u);
    ASSERT_EQ(headless.size(), shown.size());
    for (std::size_t frame = 0; frame < headless.size(); ++frame)
        ASSERT_EQ(headless[frame], shown[frame]) << "frame " << frame;
}

/// A monster of the first wave as it came on: the frame, its group's number and where it stood; and where it stood
/// last, if it was still on the field when the run stopped.
struct Arrival {
    int frame;
    int no;
    Vec2 at;
    std::optional<Vec2> last;
};

/// The monsters of an elite stage's first wave in the order they came on, over its first seconds.
std::vector<Arrival> openingOf(const Database& database, const User& user, const Loadout& loadout, int number,
                               double seconds) {
    const int stageId = database.taskInfo.at(fmt::format("elitetask{:02}", number)).id;
    BattleRun run(database, user, stageId, loadout, {.timeLimit = seconds, .autoAim = false});
    std::vector<Arrival> arrivals;
    std::vector<Handle<Actor>> monsters;
    std::set<int> seen;
    for (int frame = 1; run.step(); ++frame)
        for (const Handle<Actor>& handle : run.stage().layer(Layer::monster))
            if (Actor* monster = handle.get(); monster && seen.insert(monster->actorIndex).second) {
                arrivals.push_back({frame, static_cast<Monster*>(monster)->no(), monster->position(), {}});
                monsters.push_back(handle);
            }
    for (std::size_t place = 0; place < arrivals.size(); ++place)
        if (const Actor* monster = monsters[place].get()) arrivals[place].last = monster->position();
    return arrivals;
}

TEST_F(StageRunTest, GroupsDueTogetherComeOnFrameByFrameInTheirListsOrder) {
    // Groups 7 to 9 are due at 0.133 s, 1 to 3 at 2 s and 4 to 6 at 3.32 s. The wave starts in frame 1 and its clock
    // runs from frame 2, so it passes 0.133 s in frame 5 and 2 s in frame 61.
    const std::vector<Arrival> arrivals = openingOf(db_, player_, loadout_, 67, 4);
    ASSERT_GE(arrivals.size(), 9u);
    std::vector<int> order;
    for (std::size_t place = 0; place < 9; ++place) order.push_back(arrivals[place].no);
    EXPECT_EQ(order, (std::vector<int>{7, 8, 9, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(arrivals[0].frame, 5);
    EXPECT_EQ(arrivals[3].frame, 61);
    for (std::size_t place : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(arrivals[place].frame, arrivals[place - 1].frame + 1);

    // A group due at a time below 0 comes on in the wave's first frame; the two due together after it follow.
    const std::vector<Arrival> early = openingOf(db_, player_, loadout_, 41, 1);
    ASSERT_GE(early.size(), 3u);
    EXPECT_EQ(std::tuple(early[0].no, early[0].frame), std::tuple(1, 2));
    EXPECT_EQ(std::tuple(early[1].no, early[2].no, early[2].frame), std::tuple(2, 3, 4));
}

TEST_F(StageRunTest, AMonsterThatComesOnJustInsideTheLowerBoundRisesOntoTheField) {
    const std::vector<Arrival> arrivals = openingOf(db_, player_, loadout_, 65, 4);
    const auto low = std::ranges::find_if(arrivals, [](const Arrival& arrival) { return arrival.at.y < -190; });
    ASSERT_NE(low, arrivals.end());
    ASSERT_TRUE(low->last) << "still on the field";
    EXPECT_GT(low->last->y, 0);
}

}  // namespace
}  // namespace ms::battle
