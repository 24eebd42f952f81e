/*
 * Drives the paid side of the server through messages: diamond packs, timed cards, the first
 * recharge gift and gold bought with diamonds. Requests go through the `ServerTest` fixture; a
 * test reads the records in the answer and then checks the committed player with `user()`. The
 * steps of a test build on each other, since one player carries diamonds, cards and recharge state
 * along. A `restart()` in between tells what was stored from what was merely held in memory.
 */
#include "app/db/MissionRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Shops.h"
#include "app/rules/PlayerLevels.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kMonthCard = 1;
constexpr int kWeekCard = 2;
/// The daily mission that counts gold purchases.
constexpr int kGoldMission = 10161;

// Works on any answer that brings the card list along: a query, a purchase or a claim. A type
// missing from the list throws, so `notHeld` in a test means that the server listed the card with
// that state.
msg::CardInfo card(const Answer& answer, int type) {
    for (const msg::CardInfo& info : answer.get<msg::SendMonthWeekCardInfo>().cardInfo) {
        if (info.cardType == type) return info;
    }
    throw Error("no card {}", type);
}

// Gives -1 for a mission the player does not have, which keeps it apart from one that is there
// with a progress of 0.
int progressOf(const User& user, int missionId) {
    const auto mission = std::ranges::find(user.task_info, missionId, &Mission::id);
    return mission == user.task_info.end() ? -1 : mission->speed;
}

using RechargeServer = ServerTest;

TEST_F(RechargeServer, APackCreditsItsDiamondsTheRechargeTotalAndTheVipLevel) {
    const int diamonds = user().diamond;
    const Answer answer = send(msg::ChargeMoney{30});
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(answer.get<msg::ChargeMoney>().dwRMB, 30);
    // `RMB` in the pushed player record is the diamond balance and not the sum paid: 30 paid adds
    // 300 to it.
    EXPECT_EQ(answer.get<msg::PlayerInfo>().RMB, diamonds + 300);
    EXPECT_EQ(answer.get<msg::RechargeInfo>().isRecharge, 1);
    EXPECT_EQ(user().rechargeDiamond, 300);
    EXPECT_EQ(user().vipLv, 2);

    EXPECT_FALSE(send(msg::ChargeMoney{31}).ok()) << "only listed prices";
    EXPECT_FALSE(send(msg::ChargeMoney{0}).ok());
    EXPECT_EQ(user().diamond, diamonds + 300);
    restart();
    EXPECT_EQ(user().rechargeDiamond, 300);
    EXPECT_EQ(user().rechargeState, 1);
}

TEST_F(RechargeServer, ACardGivesItsDiamondsOnceADayUntilItEnds) {
    EXPECT_EQ(card(send(msg::ReqMonthWeekCardInfo{}), kWeekCard).state, CardState::notHeld);
    EXPECT_FALSE(send(msg::ReqReceiveMonthWeekCard{kWeekCard}).ok()) << "not bought";

    const Answer bought = send(msg::ChargeMoney{7});
    ASSERT_TRUE(bought.ok());
    // The purchase brings the card list with it, and the first claim is open at once. A price of 7
    // touches the week card only.
    EXPECT_EQ(card(bought, kWeekCard).state, CardState::toClaim);
    EXPECT_EQ(card(bought, kWeekCard).remainingDay, 7);
    EXPECT_EQ(card(bought, kMonthCard).state, CardState::notHeld);
    EXPECT_FALSE(send(msg::ChargeMoney{7}).ok()) << "still held";

    // Read after the purchase, so that the difference checked below is the claim's 10 diamonds
    // alone.
    const int diamonds = user().diamond;
    const Answer claimed = send(msg::ReqReceiveMonthWeekCard{kWeekCard});
    ASSERT_TRUE(claimed.ok());
    EXPECT_EQ(claimed.get<msg::SendMonthWeekCardRewards>().diamondNum, 10);
    EXPECT_EQ(card(claimed, kWeekCard).state, CardState::claimed);
    EXPECT_FALSE(send(msg::ReqReceiveMonthWeekCard{kWeekCard}).ok());
    EXPECT_EQ(user().diamond, diamonds + 10);

    restart();
    EXPECT_FALSE(send(msg::ReqReceiveMonthWeekCard{kWeekCard}).ok()) << "a restart gives no second claim";
    // The fixture's clock starts at noon, so a full day ends at the next noon: the days left fall
    // from 7 to 6 and one new claim opens.
    skip(kSecondsPerDay);
    EXPECT_EQ(card(send(msg::ReqMonthWeekCardInfo{}), kWeekCard).remainingDay, 6);
    EXPECT_TRUE(send(msg::ReqReceiveMonthWeekCard{kWeekCard}).ok());
    // With the day already skipped this makes seven since the purchase, the whole length of the
    // card.
    skip(6 * kSecondsPerDay);
    EXPECT_EQ(card(send(msg::ReqMonthWeekCardInfo{}), kWeekCard).state, CardState::notHeld);
    EXPECT_TRUE(send(msg::ChargeMoney{7}).ok()) << "bought again once it has ended";
}

TEST_F(RechargeServer, TheFirstRechargeGiftIsClaimedOnceAndNeedsRoom) {
    EXPECT_FALSE(send(msg::ReqReceiveFirstGift{}).ok()) << "nothing recharged yet";
    ASSERT_TRUE(send(msg::ChargeMoney{6}).ok());

    // Shrinks the bag to the number of materials already in it, which leaves no room. The state
    // has to stay 1 after the refusal; at 2 the gift would count as claimed.
    edit([](User& user) { user.bagSize = static_cast<int>(user.material.size()); });
    EXPECT_FALSE(send(msg::ReqReceiveFirstGift{}).ok()) << "a full bag";
    EXPECT_EQ(user().rechargeState, 1);
    edit([](User& user) { user.bagSize = 300; });

    const Answer gift = send(msg::ReqReceiveFirstGift{});
    ASSERT_TRUE(gift.ok());
    const auto list = gift.get<msg::GetFirstGift>().firstGiftList;
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), db.rechargeGift.size());
    EXPECT_EQ(gift.get<msg::RechargeInfo>().isRecharge, 2);

    EXPECT_FALSE(send(msg::ReqReceiveFirstGift{}).ok());
    ASSERT_TRUE(send(msg::ChargeMoney{6}).ok());
    EXPECT_EQ(user().rechargeState, 2) << "a later recharge earns no second gift";
    restart();
    EXPECT_FALSE(send(msg::ReqReceiveFirstGift{}).ok());
}

TEST_F(RechargeServer, GoldIsBoughtWithDiamondsAtTheListedPricesOnly) {
    // Its mission is handed out from its level on.
    admin(fmt::format("level {}", PublicMethod::firstLevelFittingOneStep(db, db.tasks2.find(kGoldMission)->playerExp)));
    edit([](User& user) { user.diamond = 60; });
    const int gold = user().money;
    const int before = progressOf(user(), kGoldMission);
    // Without the mission `before` would be -1 and the progress check further down would mean
    // nothing.
    ASSERT_GE(before, 0);
    ASSERT_TRUE(send(msg::UseDiamond{.dwRMB = 60, .wType = DiamondUse::goldPack}).ok());
    EXPECT_EQ(user().diamond, 0);
    EXPECT_EQ(user().money, gold + 12600);
    EXPECT_EQ(progressOf(user(), kGoldMission), before + 1);

    EXPECT_EQ(send(msg::UseDiamond{.dwRMB = 30, .wType = DiamondUse::goldPack}).failure(), FailType::DIAMOND_LESS);
    // With 100 diamonds in hand, the refusal of 1 can only come from the price and not from the
    // balance.
    edit([](User& user) { user.diamond = 100; });
    EXPECT_FALSE(send(msg::UseDiamond{.dwRMB = 1, .wType = DiamondUse::goldPack}).ok());
    EXPECT_EQ(user().money, gold + 12600);
}

TEST_F(RechargeServer, TheChargeCommandCreditsAsAPaymentWould) {
    const int diamonds = user().diamond;
    // 6 brings 60 diamonds, the same tenfold rate as the pack of 30.
    const Answer answer = admin("charge 6");
    EXPECT_EQ(answer.get<msg::ChargeMoney>().dwRMB, 6);
    EXPECT_EQ(user().diamond, diamonds + 60);
}

}  // namespace
}  // namespace ms::server
