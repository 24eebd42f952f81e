/*
 * Sends generals into the gold mine, lets hours pass with skip and checks the stored gold, its cap
 * and the harvest. The expected amounts are computed with the same PublicMethod rules that the
 * server code offers, so they follow the database instead of fixed numbers. Gold counts only while
 * generals are in the mine, so the tests dispatch them before letting time pass.
 */
#include "app/net/messages/City.h"
#include "app/net/messages/GoldMine.h"
#include "app/net/messages/HubState.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/GoldMine.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr double kHour = 3600;

class GoldMineServer : public ServerTest {
protected:
    // Runs before every test body and marks the feature as open in the record, so that no test has
    // to play up to it.
    GoldMineServer() {
        edit([](User& user) { user.functionOpen[static_cast<int>(Feature::goldMine)].state = true; });
    }

    msg::ReqGoldHoleResult enter() { return send(msg::ReqGoldHole{}).get<msg::ReqGoldHoleResult>(); }

    std::vector<int> generals() {
        std::vector<int> indices;
        for (const auto& [index, hero] : user().heros) indices.push_back(index);
        return indices;
    }

    /// The gold an hour of the generals in the mine, as the player sees it.
    double hourly() {
        // Works from all owned generals and not from those dispatched, so it matches the mine only
        // after generals() has been sent in.
        return PublicMethod::mineShownYield(user(), db, PublicMethod::mineYield(user(), db, generals()));
    }
};

TEST_F(GoldMineServer, OnlyOwnedGeneralsGoInOnceEach) {
    const std::vector<int> all = generals();
    // Calling front() on an empty list is undefined, so the test stops here if there is no
    // general.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(send(msg::DispatchHeroToMinehole{{all.front(), all.front()}}).failure(), FailType::HERO_INDEX_NOT_EXIST);
    EXPECT_EQ(send(msg::DispatchHeroToMinehole{{999}}).failure(), FailType::HERO_INDEX_NOT_EXIST);
    EXPECT_TRUE(send(msg::DispatchHeroToMinehole{all}).ok());
    EXPECT_EQ(enter().heroIndex, all);
}

TEST_F(GoldMineServer, GoldGrowsByTheClockUpToTheCapacityAndWaitsThroughARestart) {
    send(msg::DispatchHeroToMinehole{generals()});
    ASSERT_GT(hourly(), 0);
    const int capacity = PublicMethod::mineCapacity(user(), db);
    ASSERT_GT(capacity, 2 * hourly()) << "the test needs two hours below the cap";

    skip(2 * kHour);
    // The fraction is cut off: 10.7 an hour would show 21 after two hours, not 21.4.
    EXPECT_EQ(enter().produce, static_cast<int>(2 * hourly()));
    restart();
    EXPECT_EQ(enter().produce, static_cast<int>(2 * hourly()));

    EXPECT_EQ(user().isUpperLimit, 0);
    // Long enough to pass any reasonable cap, and the notice arrives in the answer to the skip,
    // before the player enters the mine.
    const Answer full = skip(1000 * kHour);
    EXPECT_EQ(full.get<msg::GoldMinbeIsUpperLimit>().isUpperLimit, 1) << "the hub learns at once";
    const auto mine = enter();
    EXPECT_EQ(mine.produce, capacity);
    EXPECT_EQ(mine.produceLimit, capacity);
}

TEST_F(GoldMineServer, AHarvestTakesWhatTheClientWasShownAndNoMore) {
    send(msg::DispatchHeroToMinehole{generals()});
    // A full mine stands still, so the amount read next is still right when the harvest asks for
    // it.
    skip(1000 * kHour);
    const int stored = enter().produce;
    EXPECT_EQ(send(msg::GetGoldMine{0}).failure(), FailType::GOLD_MINE_PRODUCE_ERROR);
    EXPECT_EQ(send(msg::GetGoldMine{stored + 1}).failure(), FailType::GOLD_MINE_PRODUCE_ERROR);

    const int gold = user().money;
    const Answer harvest = send(msg::GetGoldMine{stored});
    ASSERT_TRUE(harvest.ok());
    EXPECT_EQ(user().money, gold + stored);
    EXPECT_EQ(harvest.get<msg::GoldMinbeIsUpperLimit>().isUpperLimit, 0);
    EXPECT_EQ(enter().produce, 0);
}

TEST_F(GoldMineServer, AnEmptyMineDigsNothing) {
    skip(10 * kHour);
    EXPECT_EQ(enter().produce, 0);
    // Dispatching an empty list is checked apart from never dispatching at all, and neither may
    // produce gold or report a full mine.
    send(msg::DispatchHeroToMinehole{});
    skip(10 * kHour);
    EXPECT_EQ(enter().produce, 0);
    EXPECT_EQ(user().isUpperLimit, 0);
}

}  // namespace
}  // namespace ms::server
