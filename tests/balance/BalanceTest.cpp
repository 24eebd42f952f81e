// The balance check's two halves: players of a given power made from the game's rules, and one scored battle.

#include "app/db/GunRows.h"
#include "app/rules/TeamPower.h"
#include "balance/Lineups.h"
#include "balance/Trial.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace ms::balance {
namespace {

// One read-only database serves both test groups, so the lineups and the battle draw on the same
// content rows.
const Database& db = testDatabase();

// Counts the seats of kSeats that hold a hero; heroAt gives null for an empty seat.
int seated(const User& user) {
    return static_cast<int>(std::ranges::count_if(kSeats, [&](Seat seat) { return user.heroAt(seat) != nullptr; }));
}

TEST(LineupMakerTest, APlayerOfAPowerIsTheLeastAdvancedThatReachesIt) {
    const LineupMaker maker(db);
    for (const double power : {300.0, 2000.0, 9000.0}) {
        User player = maker.playerOfPower(power);
        EXPECT_GE(player.power, power);
        // Together with the line above this sets a band: a request for 2000 accepts a power from
        // 2000 up to, but not including, 2500.
        EXPECT_LT(player.power, power * 1.25) << "no far stronger player than asked for";
        EXPECT_EQ(PublicMethod::checkPower(player, db), player.power) << "the power is the rules' own";
    }
    const User early = maker.playerOfPower(1000);
    const User late = maker.playerOfPower(8000);
    EXPECT_LT(early.lv, late.lv);
    EXPECT_LE(seated(early), seated(late));
    // Star and grade are compared as a sum, so one of them may stay level between the two players
    // as long as the total rises.
    EXPECT_LT(early.heroAt(Seat::mainGeneral)->star + early.heroAt(Seat::mainGeneral)->gradeIndex,
              late.heroAt(Seat::mainGeneral)->star + late.heroAt(Seat::mainGeneral)->gradeIndex);
}

TEST(LineupMakerTest, TheRecommendedTypeTakesTheMainSeat) {
    const LineupMaker maker(db);
    const User plain = maker.playerAt(40);
    // Looks for a gun that has a gunPlace and differs in type from the one leading the plain
    // lineup. The content must hold such a gun, since the result is read straight away.
    const int other = std::ranges::find_if(db.guns, [&](const db::Gun& gun) {
                          return gun.gunPlace && gun.type != db.guns.at(plain.heroAt(Seat::mainGeneral)->id).type;
                      })->type;
    const User chosen = maker.playerAt(40, {other});
    EXPECT_EQ(db.guns.at(chosen.heroAt(Seat::mainGeneral)->id).type, other);
    // Asking for a type changes who leads, not how many seats are filled at that level.
    EXPECT_EQ(seated(chosen), seated(plain));
}

class TrialTest : public EngineTest {};

TEST_F(TrialTest, ABattleIsScoredAndOneCutShortIsLost) {
    const std::vector<StageUnderTest> stages = stagesOf(db);
    ASSERT_FALSE(stages.empty());
    const StageUnderTest& first = stages.front();
    const User player = LineupMaker(db).playerOfPower(first.fightingCap, first.fitGuns);

    const Outcome won = play(db, player, first, 1, 300);
    EXPECT_TRUE(won.won);
    EXPECT_GT(won.seconds, 0);
    EXPECT_GT(won.killed, 0);
    EXPECT_TRUE(won.stars[0]) << "the first star is the win";

    // The same player and stage as the won battle; the last argument alone drops from 300 to 5. An
    // unfinished battle then counts as lost and earns no star.
    const Outcome cut = play(db, player, first, 1, 5);
    EXPECT_FALSE(cut.won);
    EXPECT_EQ(cut.stars, (std::array<bool, 3>{}));
    EXPECT_THAT(engine_.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ms::balance
