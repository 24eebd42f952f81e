/*
 * Plays the campaign's side orders against the test server: saving a lineup, resetting an elite
 * stage, buying props, opening a station and resetting a daily activity series. Each test first
 * edits the player into a known state, then sends the order and compares the answer and the stored
 * player with the content tables. Funds are often set to the exact price, so that a balance of
 * zero proves what was taken.
 */
#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Results.h"
#include "app/rules/TeamPower.h"
#include "app/rules/Vip.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using testing::Contains;
using testing::Not;

class Campaign : public ServerTest {
protected:
    // Puts one hero key on each seat in order, with 0 for an empty seat. {1, 2, 0, 0, 0} makes
    // hero 1 the main general and seats hero 2 at the machine gun.
    static msg::SaveSquad squad(std::array<int, 5> keys) {
        msg::SaveSquad order;
        for (std::size_t i = 0; i < keys.size(); ++i) order.sData.at(i).dwIndex = keys.at(i);
        return order;
    }

    // Gives the player the first three generals that have a gunPlace, under keys 1 to 3. The count
    // is raised before it is used, so 0 stays free to mean an empty seat in squad().
    void giveHeroes() {
        edit([&](User& user) {
            const auto& rows = db.guns;
            int index = 0;
            for (const db::Gun& row : rows) {
                if (!row.gunPlace || index == 3) continue;
                ++index;
                user.heros[index] = Hero{.index = index, .id = row.code};
            }
        });
    }

    // The first elite stage in table order; the content must hold at least one.
    const db::Stage& eliteStage() {
        const auto elite = std::ranges::find(db.taskInfo, db::StageType::elite, &db::Stage::type);
        return *elite;
    }
};

TEST_F(Campaign, ALineupIsKeptOnlyWithOwnedGeneralsEachOnceAndAMainGeneral) {
    giveHeroes();
    struct Case {
        std::array<int, 5> keys;
        bool kept;
    };
    const Case cases[] = {
        {{1, 2, 0, 0, 0}, true},
        {{0, 2, 0, 0, 0}, false},   // no main general
        {{1, 1, 0, 0, 0}, false},   // one general on two seats
        {{1, 99, 0, 0, 0}, false},  // not his
    };
    for (const Case& c : cases) {
        // Taken anew for each case, so a refused order is compared with the lineup just before it.
        const Lineup before = user().teams;
        const Answer answer = send(squad(c.keys));
        EXPECT_EQ(answer.ok(), c.kept) << c.keys[0] << "," << c.keys[1];
        if (!c.kept) {
            EXPECT_EQ(user().teams, before);
        }
    }
    // Only the first case was kept, so its hero 2 still sits here after three refusals.
    EXPECT_EQ(user().teams[Seat::machineGun], 2);
    // The power is the server's own count, whatever the client claims.
    EXPECT_EQ(send(msg::SaveSquad{squad({1, 3, 0, 0, 0})}).ok(), true);
    // The power is counted again on a copy, which leaves the stored player out of the calculation.
    User copy = user();
    EXPECT_EQ(user().power, PublicMethod::checkPower(copy, db));
}

TEST_F(Campaign, AnEliteResetPaysItsPriceAndIsBookedByTheClientAlone) {
    const db::Stage& stage = eliteStage();
    edit([&](User& user) {
        // The sweeps start at 3, so the first reset has something to bring back to 0.
        user.eliteTask[stage.id] = StageRecord{.id = stage.id, .sweepCounts = 3};
        user.diamond = 1000;
    });
    const auto& prices = db.globle->resetCost;
    // Resets count from 1 and prices from index 0: the first reset pays prices.at(0), the second
    // prices.at(1). The 1000 diamonds must cover them all.
    for (int reset = 1; reset <= db.globle->resetNum; ++reset) {
        const int diamonds = user().diamond;
        const Answer answer = send(msg::BuyEliteChapterCount{stage.id});
        ASSERT_TRUE(answer.ok());
        EXPECT_THAT(answer.ids(), Not(Contains(MsgID::CHAPTER_INFO))) << "the client books the reset itself";
        EXPECT_EQ(user().diamond, diamonds - prices.at(reset - 1));
        EXPECT_EQ(user().eliteTask.at(stage.id).sweepCounts, 0);
        EXPECT_EQ(user().eliteTask.at(stage.id).buyCounts, reset);
    }
    EXPECT_FALSE(send(msg::BuyEliteChapterCount{stage.id}).ok()) << "the day's resets are used up";
    EXPECT_FALSE(send(msg::BuyEliteChapterCount{stage.id + 1}).ok()) << "a stage that is not open";
}

TEST_F(Campaign, PropsCostGoldThenDiamondsAndStopAtTheLimit) {
    // The test sets doubleNum and dayBuyDoubleNum but orders by this row's type, so the first row
    // must be the prop that those two fields count.
    const db::CombatProp& prop = db.combatProps.front();
    edit([](User& user) {
        user.money = 100000;
        user.diamond = 1000;
    });
    const int gold = user().money;
    ASSERT_TRUE(send(msg::SupplementProp{static_cast<msg::PropKind>(prop.type)}).ok());
    EXPECT_EQ(user().money, gold - prop.buyGold.front());
    // Moves the day's purchases ten past the end of the gold prices. With three gold prices the
    // count becomes 13, and the purchase is paid in diamonds at the last price listed.
    edit([&](User& user) { user.dayBuyDoubleNum = static_cast<int>(prop.buyGold.size()) + 10; });
    const int diamonds = user().diamond;
    ASSERT_TRUE(send(msg::SupplementProp{static_cast<msg::PropKind>(prop.type)}).ok());
    EXPECT_EQ(user().diamond, diamonds - prop.buyDiamonds.back()) << "the last price holds for ever";
    // A stock that equals the limit is already full.
    edit([&](User& user) { user.doubleNum = prop.limit; });
    EXPECT_FALSE(send(msg::SupplementProp{static_cast<msg::PropKind>(prop.type)}).ok());
}

TEST_F(Campaign, AStationOpensForTheGoldOfItsFirstLevel) {
    edit([](User& user) {
        user.money = 0;
        user.position[user.currBase][Station::machineGun] = false;
        // Sixty stages with three stars each leave gold as the one thing that can hold the order
        // back.
        for (int id = kFirstCampaignStage; id < kFirstCampaignStage + 60; ++id) {
            user.task[id] = StageRecord{.id = id, .star = {true, true, true}};
        }
    });
    const msg::ReqPosInfo order{user().currBase, static_cast<int>(Station::machineGun)};
    // The station costs what its part asks for level 1. Where that is 0, no shortage of gold can
    // occur, so the refusal is checked only for a positive price.
    const int price = PublicMethod::getNextLvCond(user(), db, PartKind::machineGun, 1)->threshold;
    if (price > 0) {
        EXPECT_EQ(send(order).failure(), FailType::GOLD_LESS);
    }
    edit([&](User& user) { user.money = price; });
    EXPECT_TRUE(send(order).ok());
    EXPECT_TRUE(user().locks()[Station::machineGun]);
    EXPECT_EQ(user().money, 0);
    EXPECT_FALSE(send(order).ok()) << "an open station is not bought twice";
}

TEST_F(Campaign, EachMorningOpensTheDaysSeriesAndAResetIsSoldOnlyWhenTheAttemptsAreGone) {
    const db::ActivitySeries& series = *db.sumActivity.begin();
    ASSERT_TRUE(user().openActivity.contains(series.id)) << "opened on the first day";
    EXPECT_EQ(user().openActivity.at(series.id), series.number);
    EXPECT_FALSE(send(msg::ActivDekaronCounts{series.id}).ok()) << "attempts are left";

    // Looks for a VIP level with exactly one reset a day, so that the second order in the same day
    // must be refused.
    const auto vip = std::ranges::find_if(db.vip, [&](const db::Vip& row) {
        const db::Vip privileges = PublicMethod::judgeVipCond(db, row.vipLv);
        return privileges.openDekaronReset && privileges.dayDekaronReset == 1;
    });
    ASSERT_NE(vip, db.vip.end());
    const int price = PublicMethod::judgeVipCond(db, vip->vipLv).diamondDekaronReset;
    // Attempts go to 0 because a reset is refused while any are left, as shown above.
    edit([&](User& user) {
        user.vipLv = vip->vipLv;
        user.diamond = price;
        user.openActivity[series.id] = 0;
    });
    const Answer reset = send(msg::ActivDekaronCounts{series.id});
    ASSERT_TRUE(reset.ok());
    EXPECT_TRUE(reset.has<msg::ResActivInfo>()) << "the screen shows the attempts on the acknowledgement";
    EXPECT_EQ(user().openActivity.at(series.id), series.number);
    EXPECT_EQ(user().diamond, 0);
    edit([&](User& user) { user.openActivity[series.id] = 0; });
    EXPECT_FALSE(send(msg::ActivDekaronCounts{series.id}).ok()) << "the day's resets are used up";

    // The attempts were emptied again before this, so the full count after a day can only come
    // from the daily renewal, which also clears the count of resets.
    skip(24 * 3600);
    EXPECT_EQ(user().openActivity.at(series.id), series.number);
    EXPECT_EQ(user().dayDekaronReset, 0);
}

}  // namespace
}  // namespace ms::server
