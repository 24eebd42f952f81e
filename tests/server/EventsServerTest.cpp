/*
 * Plays the event pages against a running server: charges and levels are set by admin commands,
 * claims go out as messages, and the player's state is compared before and after. A claim names an
 * event type and a row, and the answer is either a success with its own message or a failure type.
 * Several events depend on the day or the hour, so skip() moves the clock, and the skips within a
 * test add up. Amounts charged are counted tenfold on the pages, so "charge 6" shows as 60.
 */
#include "app/db/GunRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/HubState.h"
#include "app/rules/Bag.h"
#include "app/rules/RechargeChecks.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using db::EventType;

// Rows are numbered 1000 × type + their place on the page.
constexpr int kFirstRebate = 1001;  // 99 recharged
constexpr int kLunch = 4001;        // 12 to 14
constexpr int kDinner = 4002;
constexpr int kFirstDiscount = 7001;  // 60 recharged that day, for 50
constexpr int kHero = 8001;           // 3000 recharged
constexpr int kOneDayOfRecharge = 9001;
constexpr int kTopOfThirdRanking = 12001;
constexpr int kOwnLimitedBuy = 13001;  // three a day, for 30
constexpr int kSixYuanTier = 14001;
constexpr int kThirtyYuanTier = 14002;

// The id is a row number for most events, but for growthFund it is the step itself, counted from
// 0. Nothing is checked here, so that a test can also send types and ids that no page has.
msg::RecvGetRechargeActivityReward claim(EventType type, int id) {
    return {static_cast<int>(type), id};
}

class EventsServer : public ServerTest {
protected:
    // Gives each test a purse to pay from, so that a claim with a price, such as the 50 of the
    // first discount, is not refused for want of diamonds.
    EventsServer() { admin("set diamond 10000"); }

    // Reads a page without claiming anything. In the answer, ids lists what has been claimed,
    // while the meaning of the info entries differs from event to event.
    msg::SendRechargeGainedCodes ask(EventType type) {
        return send(msg::RecvEnterRechargeActivity{static_cast<int>(type)}).get<msg::SendRechargeGainedCodes>();
    }
};

TEST_F(EventsServer, ARebateIsClaimedOnceItIsRechargedAndOnlyOnce) {
    // Refused because nothing is recharged yet. The charge of 30 below counts as 300, which passes
    // the 99 this row asks for.
    EXPECT_FALSE(send(claim(EventType::rechargeRebate, kFirstRebate)).ok());
    admin("charge 30");
    const Answer claimed = send(claim(EventType::rechargeRebate, kFirstRebate));
    ASSERT_TRUE(claimed.ok());
    EXPECT_FALSE(claimed.get<msg::SendRechargeRewards>().item.empty());
    EXPECT_FALSE(send(claim(EventType::rechargeRebate, kFirstRebate)).ok());

    // The claim must outlive the server process: afterwards the page still lists the row as
    // claimed, and a second claim is still refused.
    restart();
    EXPECT_EQ(ask(EventType::rechargeRebate).ids, std::vector{kFirstRebate});
    EXPECT_FALSE(send(claim(EventType::rechargeRebate, kFirstRebate)).ok());
    EXPECT_FALSE(send(claim(EventType::rechargeRebate, 999)).ok());
}

TEST_F(EventsServer, OnlyTheMealOfTheHourAndOnceADay) {
    EXPECT_EQ(ask(EventType::mealEnergy).info.at(0).id, kLunch);
    // Dinner is a real row at the wrong hour, so the failure must name the time.
    EXPECT_EQ(send(claim(EventType::mealEnergy, kDinner)).failure(), FailType::ACTIVITY_INCORRECT_TIME);
    const int energy = user().energy.count;
    ASSERT_TRUE(send(claim(EventType::mealEnergy, kLunch)).ok());
    EXPECT_EQ(user().energy.count, energy + 60);
    EXPECT_FALSE(send(claim(EventType::mealEnergy, kLunch)).ok());

    // Four hours after noon lunch is over and the page offers id 0, meaning no meal. The next skip
    // of 20 hours completes the day, so it is noon again and lunch can be claimed anew.
    skip(4 * 3600);
    EXPECT_EQ(ask(EventType::mealEnergy).info.at(0).id, 0);
    skip(20 * 3600);
    const auto tomorrow = ask(EventType::mealEnergy);
    EXPECT_TRUE(tomorrow.ids.empty());
    EXPECT_EQ(tomorrow.info.at(0).id, kLunch);
    EXPECT_TRUE(send(claim(EventType::mealEnergy, kLunch)).ok());
}

TEST_F(EventsServer, TheFundIsBoughtFromItsVipLevelAndPaysEachStepOnce) {
    // Without the VIP level the fund cannot be bought, and without the fund no step can be
    // claimed, whatever the player's level.
    EXPECT_FALSE(send(msg::BuyGrowthFund{6}).ok());
    EXPECT_FALSE(send(claim(EventType::growthFund, 0)).ok());
    admin("vip 2");
    const Answer bought = send(msg::BuyGrowthFund{6});
    ASSERT_TRUE(bought.ok());
    EXPECT_EQ(bought.get<msg::SendRechargeGainedCodes>().info.at(0).num, 1);
    EXPECT_FALSE(send(msg::BuyGrowthFund{6}).ok());

    // Level 10 reaches step 0 but not step 1. The refused claim comes before the diamonds are
    // read, and the 300 paid are then measured from that reading.
    admin("level 10");
    EXPECT_FALSE(send(claim(EventType::growthFund, 1)).ok());  // level 20
    const int diamonds = user().diamond;
    ASSERT_TRUE(send(claim(EventType::growthFund, 0)).ok());
    EXPECT_EQ(user().diamond, diamonds + 300);
    EXPECT_FALSE(send(claim(EventType::growthFund, 0)).ok());
    EXPECT_FALSE(send(claim(EventType::growthFund, 6)).ok());
    EXPECT_EQ(ask(EventType::growthFund).ids, std::vector{0});
}

TEST_F(EventsServer, TheDailyDiscountIsTheDaysAndAsksForTheDaysRecharge) {
    EXPECT_FALSE(send(claim(EventType::dailyDiscount, kFirstDiscount)).ok());
    admin("charge 6");
    auto day = ask(EventType::dailyDiscount);
    // The first info entry carries the number of the event's day, the second what was recharged on
    // that day: 6 charged gives 60, just what the first discount asks for.
    EXPECT_EQ(day.info.at(0).id, 1);
    EXPECT_EQ(day.info.at(1).num, 60);
    // The second day's row is refused on the first day, although the recharge would be enough.
    EXPECT_FALSE(send(claim(EventType::dailyDiscount, kFirstDiscount + 1)).ok());
    const int diamonds = user().diamond;
    ASSERT_TRUE(send(claim(EventType::dailyDiscount, kFirstDiscount)).ok());
    EXPECT_EQ(user().diamond, diamonds - 50);
    EXPECT_FALSE(send(claim(EventType::dailyDiscount, kFirstDiscount)).ok());

    // The day's recharge starts again from 0, so the second row is now the right one and is still
    // refused: yesterday's 60 does not count.
    skip(kSecondsPerDay);
    day = ask(EventType::dailyDiscount);
    EXPECT_EQ(day.info.at(0).id, 2);
    EXPECT_EQ(day.info.at(1).num, 0);
    EXPECT_FALSE(send(claim(EventType::dailyDiscount, kFirstDiscount + 1)).ok());

    // With the day skipped above this makes seven days, after which the daily discount is listed
    // as past. Three more days bring in another event, and the list is expected in the order of
    // the type numbers.
    skip(6 * kSecondsPerDay);
    EXPECT_EQ(user().pastActivity, (std::vector{static_cast<int>(EventType::dailyDiscount)}));
    skip(3 * kSecondsPerDay);
    EXPECT_EQ(user().pastActivity, (std::vector{5, 7}));
    EXPECT_EQ(send(claim(EventType::dailyDiscount, kFirstDiscount + 2)).failure(), FailType::ACTIVITY_FINISH);
}

TEST_F(EventsServer, RechargesCountTowardsTheHeroTheTiersAndTheDays) {
    admin("charge 30");
    // The tiers are not thresholds: a recharge of 30 opens the thirty tier and leaves the six tier
    // closed, though 30 is more than 6.
    EXPECT_FALSE(send(claim(EventType::firstOfTier, kSixYuanTier)).ok());
    ASSERT_TRUE(send(claim(EventType::firstOfTier, kThirtyYuanTier)).ok());
    EXPECT_FALSE(send(claim(EventType::firstOfTier, kThirtyYuanTier)).ok());
    EXPECT_TRUE(send(claim(EventType::rechargeDays, kOneDayOfRecharge)).ok());

    // The 300 counted so far fall short of the 3000 the hero costs. With the next charge the total
    // is (30 + 648) × 10 = 6780.
    EXPECT_FALSE(send(claim(EventType::heroEvent, kHero)).ok());
    admin("charge 648");
    EXPECT_EQ(ask(EventType::heroEvent).info.at(0).num, 6780);
    const auto heroes = user().heros.size();
    const Answer hero = send(claim(EventType::heroEvent, kHero));
    ASSERT_TRUE(hero.ok());
    // A dwParam of 1 tells that the hero himself was given; 0 tells that he was owned already and
    // his tokens came instead.
    EXPECT_EQ(hero.get<msg::OperateResult>().dwParam, 1);
    EXPECT_EQ(user().heros.size(), heroes + 1);
    EXPECT_FALSE(send(claim(EventType::heroEvent, kHero)).ok());
}

TEST_F(EventsServer, OneWhoHasTheHeroGetsHisTokensInstead) {
    const db::GiftRecharge& row = *PublicMethod::heroEventRow(db);
    // The hero is granted before the claim, which is what turns the reward into tokens. He is
    // looked up through the event's row, so the test follows the tables if another hero is put
    // there.
    admin("grant " + db.guns.findById(row.guns)->code);
    admin("charge 648");
    const auto heroes = user().heros.size();
    const Answer hero = send(claim(EventType::heroEvent, kHero));
    ASSERT_TRUE(hero.ok());
    EXPECT_EQ(hero.get<msg::OperateResult>().dwParam, 0);
    EXPECT_EQ(user().heros.size(), heroes);
    // Comparing with the row's whole count works because the player holds none of this material
    // before the claim.
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), db, row.materials.front().code), row.materials.front().count);
}

TEST_F(EventsServer, LimitedBuysRunOutForTheDayAndComeBack) {
    // Each answer reports how many buys remain, so the three allowed buys count down 2, 1, 0 and
    // the fourth is refused. The next day the page shows 3 again.
    for (int left = 2; left >= 0; --left) {
        const Answer bought = send(claim(EventType::limitedBuy, kOwnLimitedBuy));
        ASSERT_TRUE(bought.ok());
        EXPECT_EQ(bought.get<msg::SendRechargeGainedCodes>().info.at(0).num, left);
    }
    EXPECT_FALSE(send(claim(EventType::limitedBuy, kOwnLimitedBuy)).ok());
    skip(kSecondsPerDay);
    EXPECT_EQ(ask(EventType::limitedBuy).info.at(0).num, 3);
}

TEST_F(EventsServer, RankPrizesWaitForTheEndOfTheRanking) {
    admin("charge 6");
    auto ranking = ask(EventType::rank3);
    // The id is positive while the ranking runs and 0 once it has ended, and only then are prizes
    // paid.
    EXPECT_GT(ranking.info.at(0).id, 0);
    EXPECT_EQ(ranking.info.at(1).num, 1);
    EXPECT_EQ(send(claim(EventType::rank3, kTopOfThirdRanking)).failure(), FailType::ACTIVITY_INCORRECT_TIME);

    skip(3 * kSecondsPerDay);  // Saturday
    ranking = ask(EventType::rank3);
    EXPECT_EQ(ranking.info.at(0).id, 0);
    // The player stands first, so the prize of the second place is refused. It is tried before the
    // right one, so that the refusal cannot come from a prize already taken.
    EXPECT_FALSE(send(claim(EventType::rank3, kTopOfThirdRanking + 1)).ok());
    ASSERT_TRUE(send(claim(EventType::rank3, kTopOfThirdRanking)).ok());
    EXPECT_FALSE(send(claim(EventType::rank3, kTopOfThirdRanking)).ok());
}

TEST_F(EventsServer, StrangeRequestsAreRefusedAndChangeNothing) {
    // Charged before the copy is taken, so that the copy includes the recharge and the rebate and
    // fund claims do not fail merely because nothing was recharged.
    admin("charge 648");
    const User before = user();
    const Message strange[] = {msg::RecvEnterRechargeActivity{0},
                               msg::RecvEnterRechargeActivity{15},
                               claim(EventType(0), kFirstRebate),
                               claim(EventType(99), 1),
                               claim(EventType::growthFund, -1),
                               claim(EventType::rechargeRebate, kLunch),
                               claim(EventType::limitedBuy, 2'000'000'000),
                               msg::BuyGrowthFund{1}};
    // The number printed is that of the message, which all the claims share, so a failure among
    // them does not tell which claim it was.
    for (const Message& message : strange) EXPECT_FALSE(send(message).ok()) << numberOf(message.id());
    EXPECT_EQ(user(), before);
}

TEST_F(EventsServer, AFullBagRefusesAClaimAndKeepsItOpen) {
    admin("charge 30");
    // The bag is exactly full when its size equals the number of items in gunEquip, so one more
    // piece of equipment does not fit.
    edit([](User& user) {
        user.vipLv = 0;
        user.bagSize = static_cast<int>(user.gunEquip.size());
    });
    EXPECT_EQ(send(claim(EventType::rechargeRebate, kFirstRebate)).failure(), FailType::EQUIP_BAG_SIZE);
    edit([](User& user) { user.bagSize = 300; });
    // The refused claim must not have been marked as taken: with room in the bag the same claim
    // goes through.
    EXPECT_TRUE(send(claim(EventType::rechargeRebate, kFirstRebate)).ok());
}

}  // namespace
}  // namespace ms::server
