/*
 * Tests the recharge event pages at two levels. The first tests build a small database and a user
 * by hand, turn them into rows or timers without a screen, and compare each row's state, texts and
 * rewards. The later ones log a player in through a scripted journey and inspect the scenes that
 * open. An event's record on the user holds a list of ids and a list of number pairs, and what the
 * pairs mean depends on the event type.
 */
#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/net/messages/HubState.h"
#include "app/rules/EventClock.h"
#include "app/scenes/events/EventRows.h"
#include "app/scenes/events/EventTimer.h"
#include "app/scenes/events/RechargeScene.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using db::EventType;

// The part of an event row that most row tests compare; the progress stays empty unless the row is
// pending.
struct Shown {
    ClaimState state;
    std::string progress;
};

/// Each row's state, and what it shows while pending.
std::vector<Shown> shown(EventType type, const User& user, const Database& database) {
    std::vector<Shown> rows;
    for (const EventRow& row : eventRows(type, user, database)) {
        // A rank of zero or less adds nothing, so a plate without a rank reads as its text alone.
        const std::string rank = row.look.rank > 0 ? std::to_string(row.look.rank) : "";
        rows.push_back({row.state, row.state == ClaimState::pending ? plainText(row.look.plate) + rank : ""});
    }
    return rows;
}

// Matches a row only when both its state and its progress text agree; used inside lists that also
// fix the number and order of rows.
MATCHER_P2(IsShown, state, progress, "") {
    return arg.state == state && arg.progress == progress;
}

// Builds a user with a record for this one event and everything else at its default. The ids are
// usually what has been claimed, and the pairs carry the event's counters.
User withEvent(EventType type, std::vector<int> ids, std::vector<RechargeCount> info) {
    User user;
    user.rechargeActivity[static_cast<int>(type)] = {std::move(ids), std::move(info)};
    return user;
}

TEST(EventTimer, TellsDaysOnlyBeyondADayAndNeverGoesBelowZero) {
    // 90,061 s are 25 h, 1 min and 1 s, told as one day, one hour and one minute. 86,500 s are 100
    // s over a day and still read as 24 hours, so the day part starts later than the first second
    // past 24 hours. Left-over seconds are dropped, as 59 s shows, and a negative time reads as
    // zero.
    const std::pair<double, const char*> cases[] = {
        {90'061, "1天01时01分"}, {86'500, "24时01分"}, {59, "00时00分"}, {-30, "00时00分"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(eventTimeText(seconds), text) << seconds;
}

TEST(EventTimer, MovesFromTheEndToTheGoingAndStopsAtZero) {
    // Here the first number is the seconds until the event ends and the second the seconds until
    // it disappears; 90,000 s are 25 hours, enough for a text in days.
    RechargeRecord login{{}, {{2, 90'000}}};
    // Makes the callback through which a timer counts its record down. It holds a reference to the
    // caller's record, so the record must outlive the timer.
    const auto countOn = [](EventType type, RechargeRecord& record) {
        return [type, &record](int seconds) { countEventDown(type, record, seconds); };
    };
    EventTimer lingering(EventType::loginReward, login, countOn(EventType::loginReward, login));
    EXPECT_EQ(lingering.caption(), "活动结束时间：");
    // Passes the 2 s left to the end, so the timer changes over to the time until the event
    // disappears.
    lingering.advance(2.5);
    EXPECT_EQ(login.info[0].id, 0);
    EXPECT_EQ(lingering.caption(), "活动将在：");
    EXPECT_THAT(lingering.text(), testing::EndsWith("天后消失"));
    EXPECT_TRUE(lingering.running());

    // The days of recharge are a count, not a time.
    RechargeRecord days{{}, {{1, 3}}};
    EventTimer ending(EventType::rechargeDays, days, countOn(EventType::rechargeDays, days));
    // The first advance uses up the single second left; the further minute must neither take the
    // time below zero nor touch the 3 days.
    ending.advance(1.5);
    ending.advance(60);
    EXPECT_FALSE(ending.running());
    EXPECT_EQ(days.info[0].id, 0);
    EXPECT_EQ(days.info[0].num, 3);
    EXPECT_EQ(ending.text(), "00时00分");
}

TEST(EventRows, RankPrizesHoldTheirFirstRankButNotTheirEndRank) {
    Database database = small::content();
    // The first prize is for rank 3 alone. The second runs from 4 up to but not including 10, so 9
    // wins it and 10 does not.
    database.giftRecharge = {{.id = 1, .type = EventType::rank1, .rank = db::RankSpan{3}},
                             {.id = 2, .type = EventType::rank1, .rank = db::RankSpan{4, 10}}};
    // The first pair carries the seconds left in the contest, the second the user's rank.
    const auto ranked = [&](int rank, int secondsLeft) {
        return shown(EventType::rank1, withEvent(EventType::rank1, {}, {{secondsLeft, 0}, {0, rank}}), database);
    };
    using enum ClaimState;
    // Rank 3 is better than the second prize asks for, so that row still tells the rank, whereas a
    // rank behind a row's span reads as not listed.
    EXPECT_THAT(ranked(3, 0), testing::ElementsAre(IsShown(ready, ""), IsShown(pending, "名次:3")));
    EXPECT_THAT(ranked(9, 0), testing::ElementsAre(IsShown(pending, "未上榜"), IsShown(ready, "")));
    EXPECT_THAT(ranked(10, 0), testing::ElementsAre(IsShown(pending, "未上榜"), IsShown(pending, "未上榜")));
    // With 600 s to go, a rank inside the span is shown but cannot be claimed yet.
    EXPECT_THAT(ranked(4, 600), testing::ElementsAre(IsShown(pending, "未上榜"), IsShown(pending, "名次:4")));
    // Rank 0 means no rank, not one ahead of the first.
    EXPECT_THAT(ranked(0, 0), testing::ElementsAre(IsShown(pending, "未上榜"), IsShown(pending, "未上榜")));
}

TEST(EventRows, TheDailyDiscountOffersOnlyTheDaysPackOnceRecharged) {
    Database database = small::content();
    for (int day : {2, 3, 5, 7}) {
        database.giftRecharge.push_back(
            {.id = day, .type = EventType::dailyDiscount, .recharge = 60, .equipsDiscount = db::Milestone{day, {}}});
    }
    using enum ClaimState;
    // Day 2's pack is claimed, today is day 5 and 60 has been recharged, just what a pack asks
    // for. So day 3 has expired, day 5 is ready and day 7 has not begun.
    const User recharged = withEvent(EventType::dailyDiscount, {2}, {{5, 3600}, {0, 60}});
    EXPECT_THAT(shown(EventType::dailyDiscount, recharged, database),
                testing::ElementsAre(IsShown(claimed, ""), IsShown(pending, "已过期"), IsShown(ready, ""),
                                     IsShown(pending, "尚未开始")));

    // One short of the 60 needed. Index 2 below is day 5, the third pack in the list, which now
    // offers a recharge instead of a claim.
    const User shortOfIt = withEvent(EventType::dailyDiscount, {}, {{5, 3600}, {0, 59}});
    const EventRow today = eventRows(EventType::dailyDiscount, shortOfIt, database)[2];
    EXPECT_EQ(today.state, pending);
    EXPECT_EQ(today.pending, EventAction::recharge);
    EXPECT_TRUE(today.look.rechargeButton);
}

TEST(EventRows, FundStepsWaitForThePurchaseAndClaimByTheirPlaceFromZero) {
    Database database = small::content();
    // One database row with two steps, at levels 10 and 20, becomes two event rows.
    database.giftRecharge = {{.id = 6001, .type = EventType::growthFund, .growthFund = {{10, 300}, {20, 500}}}};
    using enum ClaimState;
    // The second number of the pair tells whether the fund is bought. Level 30 is past both steps,
    // so only the missing purchase holds them back.
    User notBought = withEvent(EventType::growthFund, {}, {{0, 0}});
    notBought.lv = 30;
    EXPECT_THAT(shown(EventType::growthFund, notBought, database),
                testing::ElementsAre(IsShown(pending, "尚未购买"), IsShown(pending, "尚未购买")));

    User bought = withEvent(EventType::growthFund, {}, {{0, 1}});
    // Level 10 just reaches the first step, while the second shows its progress of 10 out of 20.
    bought.lv = 10;
    const auto steps = eventRows(EventType::growthFund, bought, database);
    EXPECT_THAT(shown(EventType::growthFund, bought, database),
                testing::ElementsAre(IsShown(ready, ""), IsShown(pending, "进度：10/20")));
    // Two numberings meet here: the claim sends the step's place counted from 0, while the key
    // joins the row's id, 6001, with the place counted from 1, so the second step is 60012.
    EXPECT_EQ(steps[0].claimId, 0);
    EXPECT_EQ(steps[1].key, "60012");
    EXPECT_EQ(steps[0].rewards, std::vector{Reward::diamond(300)});
}

TEST(EventRows, OnlyTheMealThatTheServerNamesIsOpenAndCountsRunOut) {
    Database database = small::content();
    for (int meal = 1; meal <= 3; ++meal)
        database.giftRecharge.push_back({.id = meal, .type = EventType::mealEnergy, .giftsLv = meal, .energy = 60});
    database.giftRecharge.push_back({.id = 20, .type = EventType::limitedBuy, .buyType = 1});
    database.giftRecharge.push_back({.id = 21, .type = EventType::limitedBuy, .buyType = 2});
    using enum ClaimState;

    // The pair names meal 2 as open. Meal 1 reads as not begun too, although it comes earlier in
    // the list.
    EXPECT_THAT(shown(EventType::mealEnergy, withEvent(EventType::mealEnergy, {}, {{2, 0}}), database),
                testing::ElementsAre(IsShown(pending, "尚未开始"), IsShown(ready, ""), IsShown(pending, "尚未开始")));
    // Once its id is among the claimed ones, the meal stays claimed even while the server still
    // names it.
    EXPECT_THAT(shown(EventType::mealEnergy, withEvent(EventType::mealEnergy, {2}, {{2, 0}}), database)[1].state,
                claimed);

    // A row that the server gave no count is sold out too.
    EXPECT_THAT(shown(EventType::limitedBuy, withEvent(EventType::limitedBuy, {20}, {{20, 1}}), database),
                testing::ElementsAre(IsShown(ready, ""), IsShown(pending, "今日已卖完")));
}

TEST(EventRows, EachPageDrawsItsOwnHeadAndRewards) {
    Database database = small::content();
    const Reward shards = Reward::material("50001111", 10);
    const Reward extra = Reward::material("50001112", 2);
    // One row for each of three event types; since the rows are picked by type, each lookup below
    // finds its own at index 0.
    database.giftRecharge = {{.id = 9001,
                              .type = EventType::rechargeDays,
                              .gold = 500,
                              .materials = {shards},
                              .equipsPrice = db::OfferPrice{150, 30},
                              .cumuDay = db::Milestone{3, {extra}}},
                             {.id = 14001, .type = EventType::firstOfTier, .diamonds = 60, .recharge = 60, .rmb = 6},
                             {.id = 1001, .type = EventType::rechargeRebate, .consume = 99}};
    User user;
    // The rebate row asks for 99, so 99 - 40 = 59 remain, the number in its hint.
    user.rechargeDiamond = 40;

    // The row's own rewards first, then the extra items of the days.
    const EventRow days = eventRows(EventType::rechargeDays, user, database)[0];
    EXPECT_THAT(days.look.strip, testing::ElementsAre(Reward::gold(500), shards, extra));
    EXPECT_EQ(days.rewards, days.look.strip);
    EXPECT_EQ(plainText(days.look.title), "累计充值 3 天 可享受优惠购买");
    EXPECT_FALSE(days.look.divider) << "the days' offer alone has none";
    EXPECT_EQ(days.look.stampPicture, "data/rechargeActivety/receive.png") << "bought, it shows the claimed stamp";

    const EventRow tier = eventRows(EventType::firstOfTier, user, database)[0];
    EXPECT_EQ(tier.look.big, Reward::diamond(60));
    EXPECT_THAT(tier.look.title, testing::Contains(LinePiece::diamond()));
    EXPECT_TRUE(tier.look.rechargeButton);
    EXPECT_TRUE(tier.look.divider);

    const EventRow rebate = eventRows(EventType::rechargeRebate, user, database)[0];
    EXPECT_EQ(plainText(rebate.look.title), "累计充值99可获得返利奖励");
    EXPECT_EQ(plainText(rebate.look.hint), "再充59可领");
    EXPECT_TRUE(rebate.look.rechargeButton);
}

// The meal's and the fund's big digits stand 30 px apart; the first-recharge bonus steps by each digit's width.
TEST(EventRows, BigDigitsStepAsTheirPageGives) {
    Database database = small::content();
    database.giftRecharge = {{.id = 4001, .type = EventType::mealEnergy, .giftsLv = 1, .energy = 60},
                             {.id = 6001, .type = EventType::growthFund, .growthFund = {{10, 300}}},
                             {.id = 14001, .type = EventType::firstOfTier, .recharge = 60, .rmb = 6}};
    // An empty pitch stands for digits that step by their own widths.
    const std::pair<EventType, std::optional<double>> cases[] = {
        {EventType::mealEnergy, 30}, {EventType::growthFund, 30}, {EventType::firstOfTier, std::nullopt}};
    for (const auto& [type, pitch] : cases) {
        // A user with no event records at all still gets the rows.
        const auto rows = eventRows(type, User{}, database);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].look.bigPitch, pitch) << static_cast<int>(type);
    }
}

TEST(RechargeScene, HasATabForEachEventButTheHeroEventAndThoseThatAreOver) {
    Database database = small::content();
    // One row for each of the 14 types, so the count of tabs depends only on what is left out.
    for (int type = 1; type <= 14; ++type) database.giftRecharge.push_back({.id = type, .type = EventType(type)});
    User user;
    EXPECT_EQ(RechargeScene::tabTypes(user, database).size(), 13u);
    // Two events are over, and the hero event has no tab in any case: 14 - 1 - 2 = 11.
    user.pastActivity = {5, 7};
    const auto tabs = RechargeScene::tabTypes(user, database);
    EXPECT_EQ(tabs.size(), 11u);
    for (EventType gone : {EventType::heroEvent, EventType::loginReward, EventType::dailyDiscount})
        EXPECT_EQ(std::ranges::count(tabs, gone), 0);
}

// The column is as long as a tab for every event type up to the last, less one for each event that is over: one
// more than the tabs it shows, since the hero event has none.
TEST(RechargeScene, TheTabColumnCountsEveryTypeLessThoseThatAreOver) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n admin level 5 \n login 孙伯符 \n until scene MainScene");
    // Set before the scene is opened, so that the column is laid out with both events already
    // over.
    rig.app().editUser().pastActivity = {5, 7};
    journey.play("tap rechargeEvents \n until scene RechargeScene \n wait 1");
    const auto& column = dynamic_cast<const ScrollView&>(*rig.app().scene().find("tabs"));
    const int last = RechargeScene::lastType(rig.app().db());
    // The furthest offset plus the visible height is the length of the content. Each place takes
    // 133 px and two events are over: with 14 as the last type, that would be 12 places, or 1596
    // px.
    EXPECT_EQ(column.maxOffset() + column.height(), 133.0 * (last - 2));
}

// The hero event has no tab here: its answer, whoever asked for it, opens its own screen.
TEST(RechargeScene, AHeroEventAnswerOpensItsOwnScreen) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin level 5 \n login 孙伯符 \n until scene MainScene \n tap rechargeEvents \n"
        "until scene RechargeScene \n wait 1");
    // Handed straight to the app with no request from this screen, so the answer alone must bring
    // about the change of scene.
    rig.app().onMsg(Message(msg::SendRechargeGainedCodes{.type = static_cast<int>(EventType::heroEvent)}));
    journey.play("until scene TopUpActivitiesScene");
}

// Until the general is claimed, his page turns its own light behind him, and it can be seen.
TEST(TopUpActivitiesScene, TheUnclaimedPageShowsItsLight) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 吕奉先 \n until scene MainScene \n tap heroEvent \n until node pay");
    const auto* light = dynamic_cast<const Sprite*>(rig.app().scene().find("light"));
    // The cast gives null for a missing node as well as for one that is not a sprite, so this
    // guards the reads below.
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->picture()->path, "data/topUpActivities/light.png");
    EXPECT_GT(light->opacity(), 100);
}

// The general given on the top-up page is revealed on a layer dimmed to 192 that comes at its full size, with no
// pop-in of its own; only the name and introduction pop, later.
TEST(TopUpActivitiesScene, TheGeneralsRevealDoesNotPopIn) {
    Rig rig;
    Journey journey{rig};
    // Pays for a pack and collects its rewards, then comes back to the hero event, where the claim
    // button can now be awaited.
    journey.play(
        "admin skip-tutorial \n login 吕奉先 \n until scene MainScene \n tap heroEvent \n until node pay \n tap pay \n"
        "until scene ChargeMoneyScene \n until node pack6 \n tap pack6 \n until node rewards \n tap rewards \n"
        "tap back \n until scene MainScene \n tap heroEvent \n until node claim \n wait 1");
    // Frame by frame from the claim's touch, so that the reveal is seen from its first frame.
    const Vec2 claim = rig.app().scene().find("claim")->boundsInScene().center();
    // The touch goes to the engine directly and each step is taken by hand, so no frame passes
    // unchecked between the claim and the reveal.
    engine().touch(TouchPhase::began, claim, 0);
    rig.step();
    engine().touch(TouchPhase::ended, claim, 0);
    int seen = 0;
    for (int frame = 0; frame < 90; ++frame) {
        rig.step();
        const Node* reveal = rig.app().scene().find("recruitReveal");
        // The reveal may come some frames after the touch, and frames without it are passed over.
        if (!reveal) continue;
        ++seen;
        EXPECT_EQ(reveal->scale(), (Vec2{1, 1})) << "frame " << frame;
        // The dimming belongs to the layer that holds the reveal, so it is read from the parent;
        // its alpha must be 192 in each frame seen, with no fade-in.
        const auto* layer = dynamic_cast<const ModalLayer*>(reveal->parent());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->color().a, 192);
    }
    // Without this the test would pass even if the reveal never appeared, since the checks in the
    // loop would not run.
    EXPECT_GT(seen, 30);
}

}  // namespace
}  // namespace ms
