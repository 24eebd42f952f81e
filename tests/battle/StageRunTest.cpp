// Whole battles with no window: every stage of the content comes to an end, and a seed decides a battle alone.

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

}  // namespace
}  // namespace ms::battle
