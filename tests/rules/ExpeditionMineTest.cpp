/*
 * Checks the yield of the gold mine, the passage of chest rewards through their message form and
 * back, and the page on which an expedition stage lies. The mine tests share a fixture with two
 * generals, whose yields of 50 and 80 are the base of the expected sums.
 */
#include "app/db/ShopRows.h"
#include "app/rules/Expedition.h"
#include "app/rules/GoldMine.h"
#include "app/rules/TalentCommFun.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;

class MineYield : public RulesTest {
protected:
    MineYield() {
        starter().star = 1;        // 50 an hour
        recruitSecond().star = 2;  // 80 an hour
    }
    std::vector<int> both() { return {1, 2}; }
};

TEST_F(MineYield, TheTalentRaisesEachGeneralAndTheVipBonusTheWhole) {
    // The talent gives 55 + 88 = 143. The VIP bonus then applies to that sum, 143 * 1.2 = 171.6,
    // and only in the shown yield.
    EXPECT_DOUBLE_EQ(mineYield(user, database, both()), 130);
    learn(Talent::mineYield, 0.1);
    EXPECT_DOUBLE_EQ(mineYield(user, database, both()), 143);
    database.vip = {db::Vip{.vipLv = 0}, db::Vip{.vipLv = 1, .goldYield = 0.2}};
    EXPECT_DOUBLE_EQ(mineShownYield(user, database, 143), 143);
    user.vipLv = 1;
    EXPECT_NEAR(mineShownYield(user, database, 143), 171.6, 1e-9);
}

TEST_F(MineYield, AGeneralWithoutARowEndsTheCountWhereItStands) {
    user.heros[2].id = "gone";
    // The order matters: a general without a row stops the count, so whoever comes after him adds
    // nothing. A number that is not owned, such as 7, is merely passed over.
    EXPECT_DOUBLE_EQ(mineYield(user, database, std::vector{2, 1}), 0);
    EXPECT_DOUBLE_EQ(mineYield(user, database, std::vector{1, 2}), 50);
    EXPECT_DOUBLE_EQ(mineYield(user, database, std::vector{7, 1}), 50) << "not owned";
}

TEST(ChestItems, RewardsTravelInTheirSlotsAndWhatTheClientLacksIsDropped) {
    Database database = small::content();
    std::vector<Reward> rewards{Reward::gold(500), Reward::material("ore", 3), Reward::equipment("sword1", 1)};
    // Makes three rewards more than the chest can hold, so the cut is really tested.
    for (int more = 0; more < kMostChestItems; ++more) rewards.push_back(Reward::diamond(more + 1));
    const std::vector<msg::ChestItem> items = chestItemsOf(rewards);
    ASSERT_EQ(std::ssize(items), kMostChestItems) << "what the popup cannot place is not sent";
    for (int place = 1; place <= kMostChestItems; ++place) EXPECT_EQ(items[place - 1].itemPlace, place);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rewardOf(database, items[k]), rewards[k]);

    EXPECT_EQ(rewardOf(database, {.itemType = msg::ChestItem::Type::material, .itemCode = "nothing", .itemNum = 1}),
              std::nullopt);
    // An unknown item type gives no reward, just like a material without a row.
    EXPECT_EQ(rewardOf(database, {.itemType = msg::ChestItem::Type{9}, .itemNum = 1}), std::nullopt);
}

TEST(ExpeditionPages, AStageFindsItsPageAndOneOutsideTheChainTheFirst) {
    EXPECT_EQ(crusadePageOf(1), 1);
    // Stage 5 is the last of page 1 and stage 6 opens page 2.
    EXPECT_EQ(crusadePageOf(5), 1);
    EXPECT_EQ(crusadePageOf(6), 2);
    EXPECT_EQ(crusadePageOf(0), 1);
    EXPECT_EQ(crusadePageOf(-3), 1);
}

}  // namespace
}  // namespace ms
