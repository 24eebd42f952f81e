// Amounts that a client names, driven to the ends of their range: they stop at the top or are refused, and never
// wrap around.

#include <climits>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Bag.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with
constexpr int kWhetstone = 50300001;

class Amounts : public ServerTest {
protected:
    /// A stack far beyond what a bag holds, as years of play could gather.
    void hold(const db::Material& row, int count) {
        edit([&](User& user) { user.material.push_back({++user.lastItemIndex, row.id, row.code, count}); });
    }

    const db::Material& mostOf(const auto& figure, db::MaterialType type) {
        const db::Material* most = nullptr;
        for (const db::Material& row : db.material) {
            if (row.type == type && (!most || figure(row) > figure(*most))) most = &row;
        }
        return *most;
    }
};

TEST_F(Amounts, TheRechargeTotalStopsAtTheTopInsteadOfTurningNegative) {
    edit([](User& user) { user.rechargeDiamond = user.diamond = INT_MAX - 10; });
    ASSERT_TRUE(send(msg::ChargeMoney{648}).ok());
    EXPECT_EQ(user().rechargeDiamond, INT_MAX);
    EXPECT_EQ(user().diamond, INT_MAX);
    EXPECT_EQ(user().vipLv, db.vip.back().vipLv);
}

TEST_F(Amounts, SoulsBeyondTheRangeOfTheirExperienceStillRaiseTheGeneral) {
    admin("level 40");
    const db::Material& soul = mostOf([](const db::Material& row) { return row.exp; }, db::MaterialType::soul);
    const int count = std::max(300'000, INT_MAX / soul.exp + 1);
    hold(soul, count);
    const int room = PublicMethod::expRoom(user(), db, user().heros.at(kZhangfei));
    ASSERT_TRUE(send(msg::HeroUpgrade{kZhangfei, soul.code, count}).ok());
    const Hero& zhangfei = user().heros.at(kZhangfei);
    EXPECT_EQ(zhangfei.lv, 40);
    EXPECT_EQ(zhangfei.exp, db.guns.at(zhangfei.id).lvexp.at(39));
    // Only the souls that his level can use are gone.
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), soul.id), count - (room + soul.exp - 1) / soul.exp);
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, soul.code, count}).failure(), FailType::HERO_LV_IS_MAX);
}

TEST_F(Amounts, ASaleWorthMoreThanAPurseHoldsFillsThePurse) {
    const db::Material& row = mostOf([](const db::Material& each) { return each.price; }, db::MaterialType::precious);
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
    edit([](User& user) { user.money = INT_MAX; });
    const std::string feed = std::to_string(kWhetstone) + ":" + std::to_string(count);
    EXPECT_EQ(send(msg::RecvGetIntensifyLv{sword, {feed}}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(user().money, INT_MAX);
    EXPECT_EQ(user().findItem(sword)->intensifyExp, 0);
}

}  // namespace
}  // namespace ms::server
