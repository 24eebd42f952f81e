#include "app/rules/ShipGrowth.h"
#include "app/rules/TalentCommFun.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;

constexpr int kDust = 601;  // 30 exp a unit, a lower star than the ore
using small::kOre;

/// An armour of five levels whose fourth asks for three cleared stages.
class ShipGrowth : public RulesTest {
protected:
    ShipGrowth() {
        db::MotherShip ship = database.motherShip.at("mother_01");
        ship.shipHp = {10, 20, 30, 40, 50};
        ship.shipHpLv = {{0, 0}, {50, 0}, {100, 1}, {200, 3}, {400, 3}};
        database.motherShip.put(ship.code, ship);
        db::Material ore = database.material.at("ore");
        ore.energy = 100;
        ore.consumeGold = 101;
        ore.star = 2;
        database.material.put("ore", ore);
        database.material.put("dust", {{.code = "dust", .id = kDust}, db::MaterialType::mothership, 99});
        db::Material dust = database.material.at("dust");
        dust.energy = 30;
        database.material.put("dust", dust);
        small::clearStages(user, 1);
    }
    MotherPart& hull() { return user.bases[user.currBase][PartKind::hull]; }
    std::vector<const MaterialStack*> stacks() {
        std::vector<const MaterialStack*> order;
        for (const MaterialStack& stack : user.material) order.push_back(&stack);
        return order;
    }
};

TEST_F(ShipGrowth, AFeedReachesTheLevelsWhoseGatesPassAndKeepsTheRestOfItsExp) {
    const struct {
        int dust;
        int exp;
        int level;
    } cases[] = {
        {0, 0, 1},     // nothing fed leaves the unit where it is
        {1, 30, 1},    // short of level 2
        {2, 60, 2},    // on the way to level 3
        {5, 150, 3},   // level 4 asks for three stages
        {30, 400, 3},  // the exp beyond the gate is kept, up to the top's threshold
    };
    for (const auto& [dust, exp, level] : cases) {
        const FeedOutcome outcome = feedOutcome(user, database, PartKind::hull, {{kDust, dust}});
        EXPECT_EQ(outcome.exp, exp) << dust;
        EXPECT_EQ(outcome.level, level) << dust;
    }
    EXPECT_FALSE(nextLevelBlocked(user, database, PartKind::hull));
    hull().lv = 3;
    hull().exp = 400;
    EXPECT_TRUE(nextLevelBlocked(user, database, PartKind::hull));
    small::clearStages(user, 3);
    EXPECT_FALSE(nextLevelBlocked(user, database, PartKind::hull));
    EXPECT_EQ(feedOutcome(user, database, PartKind::hull, {{kDust, 1}}).level, 5);
    hull().lv = 5;
    EXPECT_FALSE(nextLevelBlocked(user, database, PartKind::hull));  // the top has no next level
}

// The dock's level after feeding is the level the exp runs into, unless it runs past a threshold whose gate fails.
TEST_F(ShipGrowth, TheLevelAfterFeedingIsTheOneTheExpRunsInto) {
    const struct {
        int total;
        int level;
    } cases[] = {
        {0, 2},    // nothing fed: the next level
        {50, 2},   // exactly level 2's threshold
        {60, 3},   // on the way to level 3
        {200, 4},  // into level 4, whose gate of three stages fails
        {250, 3},  // past level 4's threshold: held before its gate
    };
    for (const auto& [total, level] : cases)
        EXPECT_EQ(levelAfterFeeding(user, database, PartKind::hull, total), level) << total;
    small::clearStages(user, 3);
    EXPECT_EQ(levelAfterFeeding(user, database, PartKind::hull, 999), 5) << "never past the top";
    hull().lv = 5;
    hull().exp = 400;
    EXPECT_EQ(levelAfterFeeding(user, database, PartKind::hull, 400), 5);
}

TEST_F(ShipGrowth, FeedingCostsTheDiscountedGoldRoundedUp) {
    EXPECT_EQ(feedTotal(user, database, {{kOre, 1}}).gold, 101);
    learn(Talent::upgradeCost, 0.05);
    const FeedTotal total = feedTotal(user, database, {{kOre, 1}, {kDust, 2}, {12345, 9}});
    EXPECT_EQ(total.exp, 160);
    EXPECT_EQ(total.gold, 96);

    // Counts from outside multiply wide and stop at the top of the range.
    const FeedTotal huge = feedTotal(user, database, {{kOre, INT_MAX}, {kOre, INT_MAX}});
    EXPECT_EQ(huge.exp, INT_MAX);
    EXPECT_GT(huge.gold, 0);
}

TEST_F(ShipGrowth, AutoFillLeavesTheStacksAloneAndTakesOnlyWhatIsNeeded) {
    addMaterial(user, database, kOre, 5);
    addMaterial(user, database, small::kToken, 50);
    hull().exp = 0;
    // Level 3 (100 exp) is the target; the ore fills it alone, the token is never fed.
    const std::vector<FeedPick> picks = autoFill(user, database, PartKind::hull, stacks());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].materialId, kOre);
    EXPECT_EQ(picks[0].count, 1);
    EXPECT_EQ(small::stackSizes(user), (std::vector{5, 50}));

    // With the gate passed the target is level 5: the larger stack's exp fills the first slot, and both are spent.
    small::clearStages(user, 3);
    user.material.clear();
    addMaterial(user, database, kOre, 1);
    addMaterial(user, database, kDust, 2);
    const std::vector<FeedPick> both = autoFill(user, database, PartKind::hull, stacks());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].materialId, kOre);
    EXPECT_EQ(both[0].count, 1);
    EXPECT_EQ(both[1].materialId, kDust);
    EXPECT_EQ(both[1].count, 2);

    hull().exp = 400;
    EXPECT_TRUE(autoFill(user, database, PartKind::hull, stacks()).empty());
}

TEST_F(ShipGrowth, AutoFillTakesTheHighestTypesFirstAndThenLowerOnes) {
    // Three of four stacks go in: the mothership's two and the precious one; the soul, of the lowest type, is left
    // however much exp it would give.
    constexpr int kSoul = 603;
    db::Material token = database.material.at("token");
    token.energy = 10;
    database.material.put("token", token);
    db::Material soul{{.code = "soul", .id = kSoul}, db::MaterialType::soul, 99};
    soul.energy = 1000;
    database.material.put("soul", soul);
    small::clearStages(user, 3);
    hull().exp = 0;
    addMaterial(user, database, kSoul, 1);
    addMaterial(user, database, small::kToken, 5);
    addMaterial(user, database, kOre, 1);
    addMaterial(user, database, kDust, 1);
    const std::vector<FeedPick> picks = autoFill(user, database, PartKind::hull, stacks());
    // Then the largest exp first: the ore's 100, the tokens' 50, the dust's 30, all of each, short of 400.
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0].materialId, kOre);
    EXPECT_EQ(picks[1].materialId, small::kToken);
    EXPECT_EQ(picks[1].count, 5);
    EXPECT_EQ(picks[2].materialId, kDust);
}

TEST_F(ShipGrowth, RemouldVariantsFillTheFirstEmptyEntryAndOneStaysInUse) {
    MotherPart& part = hull();
    part.remould = {{11, true}, {0, false}, {0, false}};
    addVariant(part, 13);
    EXPECT_EQ(part.remould[1].hpindex, 13);
    activateVariant(part, 13);
    EXPECT_EQ(part.activeVariant(), 13);
    EXPECT_EQ(std::ranges::count(part.remould, true, &Remould::Isremould), 1);
    EXPECT_TRUE(ownsVariant(part, 11));
    EXPECT_FALSE(ownsVariant(part, 12));
    EXPECT_FALSE(ownsVariant(part, 0));

    learn(Talent::remouldCost, 0.125);
    const db::RemouldPrice price = remouldPrice(user, database, {500, 0, 3});
    EXPECT_EQ(price.gold, 438);
    EXPECT_EQ(price.shards, 0);
    EXPECT_EQ(price.diamonds, 3);
}

}  // namespace
}  // namespace ms
