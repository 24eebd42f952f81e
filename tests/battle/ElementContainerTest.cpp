/*
 * Checks how hits with elemental buffs build up heat, cold, armour break, rage and charge on a
 * carrier, and how these fade or go off. No engine is involved: state changes through apply, which
 * may report surcharges and an explosion at once, and through tick, which moves time on and
 * returns burns and discharges. The tests therefore depend on the order and length of the tick
 * calls. Expected numbers come from one shared row and a carrier of 1000 health.
 */
#include "app/battle/monster/ElementContainer.h"

#include <gtest/gtest.h>

#include "app/db/StageRows.h"

namespace ms::battle {
namespace {

// The limits for heat and armour break are shares of the maximum health: 0.5 x 1000 gives 500
// either way from zero, and 0.1 x 1000 gives a full break at 100. Rage is capped at a flat 50.
// Decay steps are shares of those limits: 50 for temperature, 20 for the break and 5 for rage.
db::Holder holder() {
    db::Holder row;
    row.code = "h";
    db::TemperaturePart temperature;
    temperature.positiveLimit = 0.5;
    temperature.negativeLimit = 0.5;
    temperature.DamTime = 1;
    temperature.negativeDamTime = 1;
    temperature.decay = 2;
    temperature.positiveDecay = 0.1;
    temperature.negativeDecay = 0.1;
    temperature.frozen = 0.2;
    temperature.explodeRadius = 100;
    temperature.explodeShare = 0.1;
    row.temperature = temperature;
    row.armorBreak = db::ArmorBreakPart{0.1, 0.2, 1, 3, 1};
    row.rage = db::RagePart{50, 0.1, 1};
    row.cap = db::ChargePart{1, 1.5, 80};
    return row;
}

db::Buff buff(db::BuffType type, double amount) {
    return {"b", type, amount};
}

/// Applies a buff and gives the surcharges it dealt.
struct Applied {
    std::optional<ElementContainer::Blast> explosion;
    std::vector<double> surcharges;
};

Applied apply(ElementContainer& container, const db::Buff& buff, double hitDamage) {
    Applied applied;
    // The surcharges arrive through a callback during the call, so the list is complete once apply
    // returns.
    applied.explosion =
        container.apply(buff, hitDamage, 1000, [&](double amount) { applied.surcharges.push_back(amount); });
    return applied;
}

constexpr double kMaxHp = 1000;

TEST(ElementContainer, HeatTicksEachPeriodAndDecaysTowardsZero) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    // The buff takes its share of the hit: 0.1 x 1000 gives 100 degrees and the same 100 as extra
    // damage.
    const auto result = apply(container, buff(db::BuffType::temper, 0.1), 1000);
    EXPECT_DOUBLE_EQ(container.temperature(), 100);
    EXPECT_DOUBLE_EQ(result.surcharges.at(0), 100);
    EXPECT_FALSE(result.explosion);

    // Burns come each second but decay only every two, so this first tick burns and leaves the
    // temperature alone.
    auto events = container.tick(1);
    ASSERT_EQ(events.ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(events.ticks[0].amount, 100);
    EXPECT_EQ(events.ticks[0].killId, db::kKillByFire);
    // The tick comes before the decay of the same frame: 100, then down by 500 x 0.1.
    events = container.tick(1);
    EXPECT_DOUBLE_EQ(events.ticks.at(0).amount, 100);
    EXPECT_DOUBLE_EQ(container.temperature(), 50);
    EXPECT_DOUBLE_EQ(container.heatCast(), 0.6);
    // Two more seconds hold one further decay step of 50, which brings the remaining 50 exactly to
    // zero.
    container.tick(2);
    EXPECT_DOUBLE_EQ(container.temperature(), 0);
    EXPECT_DOUBLE_EQ(container.heatCast(), 0);
}

TEST(ElementContainer, TheHotLimitExplodesAtOnceAndResetsTheTemperature) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    // 0.5 x 1000 lands exactly on the limit of 500, so reaching it is enough. The blast is worth
    // 0.1 x 1000 = 100.
    const auto result = apply(container, buff(db::BuffType::temper, 0.5), 1000);
    ASSERT_TRUE(result.explosion);
    EXPECT_DOUBLE_EQ(result.explosion->radius, 100);
    EXPECT_DOUBLE_EQ(result.explosion->amount, 100);
    EXPECT_DOUBLE_EQ(container.temperature(), 0);
}

TEST(ElementContainer, ColdSetsTheColdFlagAndShowsIceByDepth) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    apply(container, buff(db::BuffType::temper, -0.25), 1000);
    EXPECT_DOUBLE_EQ(container.temperature(), -250);
    const auto events = container.tick(1);
    EXPECT_TRUE(container.isCold());
    EXPECT_EQ(events.ticks.at(0).killId, db::kKillByCold);
    // The cold stands at 250 of 500, half of its limit; an argument of 4 then gives 3, and 0 is
    // kept for no ice at all.
    EXPECT_EQ(container.iceShown(4), 3);
    // From -250 this adds 1000, which passes the hot limit and ends in an explosion.
    apply(container, buff(db::BuffType::temper, 1), 1000);
    container.tick(0.1);
    // A hit of 0 damage moves the temperature by -0.01 x 0, that is not at all, so the check still
    // reads what the explosion left.
    apply(container, buff(db::BuffType::temper, -0.01), 0);
    EXPECT_DOUBLE_EQ(container.temperature(), 0) << "clamped at the hot limit, then exploded to 0";
    container.tick(0.1);
    EXPECT_FALSE(container.isCold());
    EXPECT_EQ(container.iceShown(4), 0);
}

TEST(ElementContainer, ArmourBreakDecaysAndAFullBreakHoldsForItsTime) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    auto result = apply(container, buff(db::BuffType::armorBreak, 0.05), 1000);
    EXPECT_DOUBLE_EQ(result.surcharges.at(0), 50);
    EXPECT_DOUBLE_EQ(container.breakValue(), 50);
    // One decay step takes 0.2 of the full 100, so 50 falls to 30.
    container.tick(1);
    EXPECT_DOUBLE_EQ(container.breakValue(), 30);
    EXPECT_EQ(container.armourShown(3), 1);
    // 30 + 100 would be 130; the value stops at 100, and being full starts the hold of 3 seconds.
    apply(container, buff(db::BuffType::armorBreak, 0.1), 1000);
    EXPECT_DOUBLE_EQ(container.breakValue(), 100);
    EXPECT_EQ(container.armourShown(3), 3);
    // No decay step applies during the hold. At 2.9 + 0.2 = 3.1 seconds the whole break drops to
    // zero at once instead of losing 20.
    container.tick(2.9);
    EXPECT_DOUBLE_EQ(container.breakValue(), 100);
    container.tick(0.2);
    EXPECT_DOUBLE_EQ(container.breakValue(), 0);
    EXPECT_EQ(container.armourShown(3), 0);
}

TEST(ElementContainer, RageIsFlatCappedAndDecays) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    // The amount is added as it stands, whatever the hit: 30 for a hit of 1 and 30 for one of
    // 99999, together 60, cut to 50.
    apply(container, buff(db::BuffType::rage, 30), 1);
    apply(container, buff(db::BuffType::rage, 30), 99999);
    EXPECT_DOUBLE_EQ(container.rageValue(), 50);
    EXPECT_EQ(container.rageShown(2), 2);
    container.tick(1);
    EXPECT_DOUBLE_EQ(container.rageValue(), 45);
    EXPECT_EQ(container.rageShown(2), 1) << "floor(45 / 50) + 1";
}

TEST(ElementContainer, TwoChargesDischargeOnceWithTheirSumAfterTheLast) {
    const db::Holder row = holder();
    ElementContainer container(row, kMaxHp);
    EXPECT_DOUBLE_EQ(apply(container, buff(db::BuffType::voltage, 0.1), 100).surcharges.at(0), 10);
    EXPECT_FALSE(container.tick(1).discharge);
    // The second charge restarts the wait of 1.5 seconds. Two seconds after the first there is
    // still no discharge; it comes 1 + 0.5 seconds after the second, with 10 + 20 = 30.
    apply(container, buff(db::BuffType::voltage, 0.1), 200);
    EXPECT_FALSE(container.tick(1).discharge);
    const auto events = container.tick(0.5);
    ASSERT_TRUE(events.discharge);
    EXPECT_DOUBLE_EQ(events.discharge->amount, 30);
    EXPECT_DOUBLE_EQ(events.discharge->radius, 80);
    EXPECT_FALSE(container.charged());
}

// With a period of zero the length of the frame stops mattering: each tick gives exactly one burn
// and one decay step, not an endless catching up.
TEST(ElementContainer, APeriodOfZeroTicksAndDecaysEveryFrame) {
    db::Holder row = holder();
    row.temperature->DamTime = 0;
    row.temperature->negativeDamTime = 0;
    row.temperature->decay = 0;
    row.armorBreak->decay = 0;
    row.rage->decay = 0;
    ElementContainer container(row, kMaxHp);
    constexpr double kFrame = 1.0 / 30;

    apply(container, buff(db::BuffType::temper, 0.1), 1000);
    auto events = container.tick(kFrame);
    ASSERT_EQ(events.ticks.size(), 1u) << "one burn a frame, however short";
    EXPECT_DOUBLE_EQ(events.ticks[0].amount, 100);
    EXPECT_DOUBLE_EQ(container.temperature(), 50) << "and one decay step";
    container.tick(kFrame);
    EXPECT_DOUBLE_EQ(container.temperature(), 0);

    apply(container, buff(db::BuffType::temper, -0.1), 1000);
    events = container.tick(kFrame);
    ASSERT_EQ(events.ticks.size(), 1u);
    EXPECT_EQ(events.ticks[0].killId, db::kKillByCold);

    // The steps keep their size of 20 and 5, so 50 falls to 30 here and the rage of 30 below to
    // 25.
    apply(container, buff(db::BuffType::armorBreak, 0.05), 1000);
    container.tick(kFrame);
    EXPECT_DOUBLE_EQ(container.breakValue(), 30);
    apply(container, buff(db::BuffType::rage, 30), 1);
    container.tick(kFrame);
    EXPECT_DOUBLE_EQ(container.rageValue(), 25);
}

// The row has only a rage part. Temperature and voltage buffs must then add neither state nor
// surcharge, so a carrier can leave parts out.
TEST(ElementContainer, ABuffWhosePartIsMissingDoesNothing) {
    db::Holder row;
    row.rage = db::RagePart{50, 0.1, 1};
    ElementContainer container(row, kMaxHp);
    EXPECT_TRUE(apply(container, buff(db::BuffType::temper, 1), 100).surcharges.empty());
    EXPECT_TRUE(apply(container, buff(db::BuffType::voltage, 1), 100).surcharges.empty());
    EXPECT_DOUBLE_EQ(container.temperature(), 0);
}

}  // namespace
}  // namespace ms::battle
