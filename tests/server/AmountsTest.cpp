// Amounts that a client names, driven to the ends of their range: they stop at the top or are refused, and never
// wrap around.

#include <climits>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Bag.h"
#include "app/rules/HeroExperience.h"
#include "server/Player.h"
#include "server/Request.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with
constexpr int kWhetstone = 50300001;

// Writes amounts straight into the player's record that the game would hardly give, then sends
// ordinary messages and checks the result at the edge of int.
class Amounts : public ServerTest {
protected:
    /// A stack far beyond what a bag holds, as years of play could gather.
    void hold(const db::Material& row, int count) {
        // Each call adds a stack of its own under a new index and never merges it with one of the
        // same material.
        edit([&](User& user) { user.material.push_back({++user.lastItemIndex, row.id, row.code, count}); });
    }

    // Returns the row of the type with the highest figure, the first of equals. The type must have
    // at least one row.
    const db::Material& mostOf(const auto& figure, db::MaterialType type) {
        const db::Material* most = nullptr;
        for (const db::Material& row : db.material) {
            if (row.type == type && (!most || figure(row) > figure(*most))) most = &row;
        }
        return *most;
    }
};

TEST_F(Amounts, TheRechargeTotalStopsAtTheTopInsteadOfTurningNegative) {
    // Only 10 below the top, so the charge has to be cut off and not added in full.
    edit([](User& user) { user.rechargeDiamond = user.diamond = INT_MAX - 10; });
    ASSERT_TRUE(send(msg::ChargeMoney{648}).ok());
    EXPECT_EQ(user().rechargeDiamond, INT_MAX);
    EXPECT_EQ(user().diamond, INT_MAX);
    EXPECT_EQ(user().vipLv, db.vip.back().vipLv);
}

TEST_F(Amounts, SoulsBeyondTheRangeOfTheirExperienceStillRaiseTheGeneral) {
    admin("level 40");
    const db::Material& soul = mostOf([](const db::Material& row) { return row.exp; }, db::MaterialType::soul);
    // One more soul than the range divides into makes the product pass it: at 5000 each, 429497
    // souls are worth 2147485000, above 2147483647.
    const int count = std::max(300'000, INT_MAX / soul.exp + 1);
    hold(soul, count);
    // Taken before the feeding, since the feeding uses this room up.
    const int room = PublicMethod::expRoom(user(), db, user().heros.at(kZhangfei));
    ASSERT_TRUE(send(msg::HeroUpgrade{kZhangfei, soul.code, count}).ok());
    const Hero& zhangfei = user().heros.at(kZhangfei);
    EXPECT_EQ(zhangfei.lv, 40);
    // at() counts from 0, so this is entry 40, the total that fills level 40. The player is at
    // level 40, and the general cannot pass him.
    EXPECT_EQ(zhangfei.exp, db.guns.at(zhangfei.id).lvexp.at(39));
    // Only the souls that his level can use are gone.
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), soul.id), count - (room + soul.exp - 1) / soul.exp);
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, soul.code, count}).failure(), FailType::HERO_LV_IS_MAX);
}

TEST_F(Amounts, StacksOfOneMaterialBeyondACountInAllArePushedAsTheirChange) {
    const db::Material& row = db.material.atId(kWhetstone);
    // Two full stacks together are twice what an int holds, so a total taken in int would wrap
    // around.
    hold(row, INT_MAX);
    hold(row, INT_MAX);
    const Answer sold = send(msg::SellItem{{{row.id, 1}}});
    ASSERT_TRUE(sold.ok());
    const auto spent = sold.get<msg::ItemInfo>();
    ASSERT_EQ(spent.sData.size(), 1u);
    // The push names the one item sold, not the total left.
    EXPECT_EQ(spent.sData.front().goodNum, 1);
}

TEST_F(Amounts, ASaleWorthMoreThanAPurseHoldsFillsThePurse) {
    const db::Material& row = mostOf([](const db::Material& each) { return each.price; }, db::MaterialType::precious);
    // The smallest count whose worth passes the range: at a price of 1000 it is 2147484, worth
    // 2147484000.
    const int count = INT_MAX / row.price + 1;
    hold(row, count);
    ASSERT_TRUE(send(msg::SellItem{{{row.id, count}}}).ok());
    EXPECT_EQ(user().money, INT_MAX);
}

TEST_F(Amounts, AFeedThatCostsMoreGoldThanAnyPurseHoldsIsRefusedAndKeptWhole) {
    admin("grant dao_w_1");
    const int sword = user().gunEquip.back().index;
    const db::Material& whetstone = db.material.atId(kWhetstone);
    const int count = INT_MAX / whetstone.strengThenCost->gold + 1;
    hold(whetstone, count);
    // The purse is as full as it can be, so the refusal is due to the cost alone. A cost that
    // wrapped around to a negative number would pass as affordable.
    edit([](User& user) { user.money = INT_MAX; });
    const std::string feed = std::to_string(kWhetstone) + ":" + std::to_string(count);
    EXPECT_EQ(send(msg::RecvGetIntensifyLv{sword, {feed}}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(user().money, INT_MAX);
    EXPECT_EQ(user().findItem(sword)->intensifyExp, 0);
}

TEST_F(Amounts, AShipFeedThatCostsMoreGoldThanAnyPurseHoldsIsRefusedAndKeptWhole) {
    const db::Material& row =
        mostOf([](const db::Material& each) { return each.consumeGold; }, db::MaterialType::mothership);
    const int count = INT_MAX / row.consumeGold + 1;
    hold(row, count);
    edit([](User& user) { user.money = INT_MAX; });
    const std::string feed = std::to_string(row.id) + ":" + std::to_string(count);
    const int hull = static_cast<int>(Station::hull);
    EXPECT_EQ(send(msg::UpgradeMachine{user().currBase, hull, {feed}}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(user().money, INT_MAX);
    // Neither gold nor material may be taken when the feed is refused.
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), row.id), count);
    EXPECT_EQ(user().base()[PartKind::hull].exp, 0);
}

// Stored counts at the top of their range, as years of gifts and expansions would leave them.
TEST_F(Amounts, FriendsGiftsAndTheFriendLimitStopAtTheTop) {
    // Each gift alone nearly fills the range and both are accepted in one message, so their sum
    // must stop at the top. The limit is one below it.
    arrange([](Request& request) {
        request.player().states.load(
            "friends", fmt::format(R"({{"limit":{},"waiting":[{{"from":"a","gas":{}}},{{"from":"b","gas":{}}}]}})",
                                   INT_MAX - 1, INT_MAX - 5, INT_MAX - 5));
    });
    ASSERT_TRUE(send(msg::GetFriendGiveGas{{"a", "b"}}).ok());
    EXPECT_EQ(user().energy.count, INT_MAX);
    const Answer expanded = send(msg::ExpandFriendLimit{});
    EXPECT_EQ(expanded.get<msg::ExpandFriendLimitResult>().maxSize, INT_MAX);
}

TEST_F(Amounts, AClockThatJumpsFurtherThanACountOfSecondsFillsTheSkillPointsOnce) {
    ASSERT_TRUE(send(msg::OpenSkillInterface{}).ok());
    // Three billion seconds are more than an int holds, 2147483647. The points must still end at
    // their maximum and not above it.
    skip(3e9);
    const Answer opened = send(msg::OpenSkillInterface{});
    EXPECT_EQ(opened.get<msg::SendSkillPoint>().skillPointNum, db.globle->skillPoints);
    EXPECT_GT(opened.get<msg::SendSkillPoint>().nextTime, 0);
}

}  // namespace
}  // namespace ms::server
