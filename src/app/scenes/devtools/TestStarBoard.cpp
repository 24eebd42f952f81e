/*
 * Shows the test battle's stars by letting a rules object decide and the base board draw. At
 * construction the rules take over the progress the base already worked out; after that, each
 * frame copies the battlefield's counters into a plain struct, advances the rules with it and
 * hands the results back to the rings.
 */
#include "app/scenes/devtools/TestStarBoard.h"

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"

namespace ms {
namespace {

/// Grey conditions that turn light grey once met, after the ring has shrunk away and a beat has passed.
constexpr StarBoardLook kLook{.text = Color{128, 128, 128}, .metText = Color{211, 211, 211}, .revealAfter = 0.2};

std::array<double, 3> startOf(const StarBoard& board) {
    return {board.progress(0), board.progress(1), board.progress(2)};
}

std::map<int, int> counts(const std::map<int, battle::KillTally>& table) {
    std::map<int, int> counted;
    for (const auto& [key, tally] : table) counted[key] = tally.count;
    return counted;
}

}  // namespace

StarCounters countersOf(const battle::Stage& stage) {
    // Without a ship the hull reads 0, which keeps a Pass star from being met by the time limit.
    const battle::Mother* ship = stage.mother.get();
    return StarCounters{.killed = stage.tally().killed,
                        .playKilled = stage.tally().playKilled,
                        .bossDead = stage.outcome().boosDie,
                        .containerKill = counts(stage.containerKill()),
                        .generalsKill = counts(stage.generalsKill()),
                        .wave = stage.waves().timeIndex,
                        .shipHp = ship ? ship->hp : 0};
}

// The base is constructed first, so startOf can already ask it for the progress that seeds the
// rules.
TestStarBoard::TestStarBoard(const Database& database, const User& user, const db::Stage& row, battle::Stage& stage)
    : StarBoard(database, user, row, stage, kLook), rules_(row.stars, startOf(*this)) {
    for (int i = 0; i < 3; ++i) {
        // The lineup star was met by the board itself.
        if (starState()[static_cast<std::size_t>(i)]) rules_.meet(i);
        showProgress(i, rules_.progress(i));
    }
}

void TestStarBoard::update(double dt, const battle::Stage& stage) {
    for (const int i : rules_.update(dt, countersOf(stage))) showComplete(i);
    for (int i = 0; i < 3; ++i) showProgress(i, rules_.progress(i));
}

}  // namespace ms
