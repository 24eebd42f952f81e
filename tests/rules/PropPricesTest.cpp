/*
 * Checks the price of the next combat prop from the number already bought, and that held and
 * bought counts are kept apart by kind.
 */
#include "app/rules/PropPrices.h"

#include <gtest/gtest.h>

namespace ms {
namespace {

TEST(PropPrices, GoldComesFirstThenDiamondsAndTheLastDiamondPriceHoldsForEver) {
    const db::CombatProp prop{.limit = 9, .buyGold = {1000, 2000, 3000}, .buyDiamonds = {10, 20, 30, 50}};
    using Currency = PropPrice::Currency;
    struct Case {
        int bought;
        Currency currency;
        int amount;
    };
    // Three gold prices use up counts 0 to 2, so 3 is the first diamond price. The limit of 9 does
    // not matter here: 10 still costs 50.
    const Case cases[] = {{0, Currency::gold, 1000},  {2, Currency::gold, 3000},   {3, Currency::diamond, 10},
                          {6, Currency::diamond, 50}, {10, Currency::diamond, 50}, {40, Currency::diamond, 50}};
    for (const Case& c : cases) {
        const PropPrice price = PublicMethod::propPrice(prop, c.bought);
        EXPECT_EQ(price.currency, c.currency) << c.bought;
        EXPECT_EQ(price.amount, c.amount) << c.bought;
    }
}

TEST(PropPrices, EachKindKeepsItsOwnCounts) {
    User user;
    // Both calls return references into the user, so the increment changes the player's own
    // counter.
    ++PublicMethod::heldProps(user, db::PropType::revive);
    ++PublicMethod::propsBoughtToday(user, db::PropType::ram);
    EXPECT_EQ(user.resurgence, 1);
    EXPECT_EQ(user.dayBuyCollide, 1);
    EXPECT_EQ(user.doubleNum + user.collide + user.dayBuyDoubleNum + user.dayBuyResurgence, 0);
}

}  // namespace
}  // namespace ms
