/*
 * Checks what a hit does to a monster: hit points, death codes, companions that share damage,
 * buffs that break armour or build up heat, and the coins that fall. Most results are read right
 * after onDamage(), since damage and death codes take effect at once, while removal, tallies, coin
 * pay and heat ticks need frames to run. A monster marked dead therefore stays on the field until
 * the next frame and can be hit again, which some tests rely on.
 */
#include <gmock/gmock.h>

#include "MonsterFixture.h"
#include "app/battle/monster/Coin.h"
#include "app/db/StageRows.h"

namespace ms::battle {
namespace {

class DamageTest : public MonsterTest {
protected:
    std::vector<Coin*> coins() const {
        std::vector<Coin*> found;
        for (Node* child : map_.children())
            if (auto* coin = dynamic_cast<Coin*>(child)) found.push_back(coin);
        return found;
    }

    /// The parent's row; the child's is written first, since a later row may move the earlier ones.
    db::Monster& withCompanion(db::HpShare share) {
        // The companion has 100 hit points and the parent 1000, which makes it plain whose total a
        // test is looking at.
        monsterRow("child", 100);
        db::Monster& parent = monsterRow("parent", 1000);
        db::Companion companion;
        companion.moduleCode = "child";
        companion.hpShare = share;
        companion.class_ = 1;
        parent.groupModule.push_back(companion);
        return parent;
    }

    /// A row of 1000 hp whose heat explodes at once: a fifth of the blow on everything within 200.
    void explosiveRow(const std::string& code) {
        monsterRow(code, 1000).holder = "fire";
        db::Holder holder;
        db::TemperaturePart temperature;
        // A share of the monster's hit points: 0.1 of 1000 puts the limit at a heat of 100.
        temperature.positiveLimit = 0.1;
        temperature.explodeRadius = 200;
        temperature.explodeShare = 0.2;
        holder.temperature = temperature;
        db_.holder.put("fire", holder);
        db_.buff.put("burn", {"burn", db::BuffType::temper, 1});
    }
};

TEST_F(DamageTest, ATimedObjectDiesAtAnyHitUnlessItsLifeTimerRuns) {
    monsterRow("crate", 100).type = db::MonsterType::timedObject;
    db::Monster& timed = monsterRow("bomb", 100);
    timed.type = db::MonsterType::timedObject;
    timed.deadTime = 2;
    timed.stayTime = 1.5;
    timed.isLife = true;
    Monster& crate = spawn("crate", {500, 300});
    Monster& bomb = spawn("bomb", {700, 300});
    // Even a hit of 0 kills the crate, because it has no life timer. The bomb has one, so a hit of
    // 50 costs it nothing and stuns it for its stayTime instead.
    crate.onDamage(hit(0));
    EXPECT_EQ(crate.death, Death::killed);
    bomb.onDamage(hit(50));
    EXPECT_FALSE(bomb.death);
    EXPECT_DOUBLE_EQ(bomb.hp, 100);
    EXPECT_DOUBLE_EQ(bomb.stun, 1.5);
    // The life of 2 seconds is 60 frames, checked at 59 and 61. The tally is still 0 at 59, so the
    // crate's death was not counted and the 1 that follows is the bomb's.
    frames(59);
    EXPECT_EQ(map_.tally().killed, 0);
    frames(2);
    EXPECT_EQ(map_.tally().killed, 1) << "killed, and paid, when its life ran out";
}

TEST_F(DamageTest, AWeakPointWithoutALifeTimerLeavesUnpaid) {
    monsterRow("weak", 100).type = db::MonsterType::weakPoint;
    Monster& weak = spawn("weak", {500, 300});
    // A tenth of its hit points is enough to end it, and the code is removed rather than killed.
    weak.onDamage(hit(10));
    EXPECT_EQ(weak.death, Death::removed);
}

TEST_F(DamageTest, ArmourBreakAddsItsValueToEveryLaterHit) {
    db::Monster& row = monsterRow("m", 1000);
    row.holder = "armour";
    db::Holder holder;
    holder.armorBreak = db::ArmorBreakPart{0.5, 0, 10, 0, 1};
    db_.holder.put("armour", holder);
    db_.buff.put("crack", {"crack", db::BuffType::armorBreak, 0.1});
    Monster& monster = spawn("m", {500, 300});
    DamageInfo crack = hit(100);
    crack.buff = {"crack"};
    // 100, then a surcharge of 10 before the break counts.
    monster.onDamage(crack);
    EXPECT_DOUBLE_EQ(monster.hp, 890);
    EXPECT_DOUBLE_EQ(monster.container().breakValue(), 10);
    // From here the break value of 10 rides on each hit: 50 takes 60, a hit of 0 still takes 10,
    // and a hit for the whole remaining 820 ends at -10.
    monster.onDamage(hit(50));
    EXPECT_DOUBLE_EQ(monster.hp, 830);
    monster.onDamage(hit(0));
    EXPECT_DOUBLE_EQ(monster.hp, 820);
    DamageInfo whole = hit(DamageInfo::kWholeHp);
    monster.onDamage(whole);
    EXPECT_DOUBLE_EQ(monster.hp, -10);
    EXPECT_EQ(monster.death, Death::killed);
}

TEST_F(DamageTest, AnAutomaticKillStaysAutomaticAndIsDealtAgainByAFurtherHit) {
    withCompanion(db::HpShare::linked);
    Monster& parent = spawn("parent", {500, 300});
    // The companion stands ahead of its parent in the layer, so the first entry is the child.
    Monster& child = *monstersIn(Layer::monster).at(0);
    DamageInfo automatic = hit(150);
    automatic.automatic = true;
    child.onDamage(automatic);
    EXPECT_EQ(child.death, Death::killedAutomatically);
    EXPECT_DOUBLE_EQ(parent.hp, 850);
    // A plain hit in the same frame keeps the code, and the 150 still pending is dealt again with it.
    child.onDamage(hit(10));
    // The child is only marked dead, as no frame has run. The second hit passes 150 + 10 on to the
    // parent, which takes 850 down to 690.
    EXPECT_EQ(child.death, Death::killedAutomatically);
    EXPECT_DOUBLE_EQ(parent.hp, 690);
}

TEST_F(DamageTest, ALinkedCompanionWearsItsParentOutAndTheParentsOwnNextHitEndsIt) {
    withCompanion(db::HpShare::linked);
    Monster& parent = spawn("parent", {500, 300});
    Monster& child = *monstersIn(Layer::monster).at(0);
    // Low enough for the child's 150 to carry the parent past zero. Passed-on damage alone sets no
    // death code, even at -50; it takes a hit on the parent itself.
    parent.hp = 100;
    child.onDamage(hit(150));
    EXPECT_DOUBLE_EQ(parent.hp, -50);
    EXPECT_FALSE(parent.death);
    EXPECT_TRUE(parent.standing()) << "still within reach of the shots";
    parent.onDamage(hit(1));
    EXPECT_EQ(parent.death, Death::killed);
}

TEST_F(DamageTest, ASharedCompanionDragsItsParentDownAndDiesWithIt) {
    withCompanion(db::HpShare::shared);
    Monster& parent = spawn("parent", {500, 300});
    Monster& child = *monstersIn(Layer::monster).at(0);
    // A shared companion starts with its parent's 1000 and not the 100 of its own row.
    EXPECT_DOUBLE_EQ(child.hp, 1000);
    child.onDamage(hit(300));
    EXPECT_DOUBLE_EQ(parent.hp, 700);
    parent.death = Death::killed;
    EXPECT_EQ(deathWithin(child, 1), Death::killed);
}

TEST_F(DamageTest, AThresholdCompanionSpawnsOnceWhenTheParentFallsBelowIt) {
    db::Monster& parent = withCompanion(db::HpShare::independent);
    // A percentage of the parent's hit points, so the companion is due at about 500. The first hit
    // leaves 501, just short of it. The next two go on to 499 and together bring only one
    // companion.
    parent.groupModule[0].hpConditions = 50;
    Monster& monster = spawn("parent", {500, 300});
    EXPECT_EQ(monstersIn(Layer::monster).size(), 1u);
    monster.onDamage(hit(499));
    EXPECT_EQ(monstersIn(Layer::monster).size(), 1u);
    monster.onDamage(hit(1));
    monster.onDamage(hit(1));
    EXPECT_EQ(monstersIn(Layer::monster).size(), 2u);
}

TEST_F(DamageTest, HitCoinsFallBesideTheMonsterAndDoubleDropsAddOne) {
    monsterRow("m", 1000).attackGood = {{{0, 0}, 5}};
    Monster& monster = spawn("m", {500, 300});
    monster.onDamage(hit(1));
    ASSERT_EQ(coins().size(), 1u);
    // A single coin falls 30 to the right of the monster. With double drops there are two, 30 to
    // either side of that spot, at 500 and 560.
    EXPECT_DOUBLE_EQ(coins()[0]->x(), 530);
    map_.setDoubleDrops(true);
    monster.onDamage(hit(1));
    ASSERT_EQ(coins().size(), 3u);
    EXPECT_DOUBLE_EQ(coins()[1]->x(), 500);
    EXPECT_DOUBLE_EQ(coins()[2]->x(), 560);
    // Coins pay when they reach the counter, a second and a half later.
    frames(30);
    EXPECT_DOUBLE_EQ(map_.tally().money, 0);
    frames(20);
    // Three coins of 5 each, paid within 50 frames of falling and reported to the host one by one.
    EXPECT_DOUBLE_EQ(map_.tally().money, 15);
    EXPECT_EQ(host_.moneyUpdates, 3);
    EXPECT_TRUE(coins().empty());
}

TEST_F(DamageTest, AFireExplosionHurtsTheMonsterAndItsNeighbours) {
    explosiveRow("m");
    monsterRow("bystander", 1000);
    Monster& monster = spawn("m", {500, 300});
    Monster& bystander = spawn("bystander", {550, 300});
    DamageInfo burn = hit(100);
    burn.buff = {"burn"};
    // 100, a surcharge of 100 as the heat reaches its limit of 100, then 200 on each.
    monster.onDamage(burn);
    // 1000 - 100 - 100 - 200 leaves 600. The neighbour, 50 away, feels only the explosion's 200.
    // The heat is back at 0, so the blast uses it up.
    EXPECT_DOUBLE_EQ(monster.hp, 600);
    EXPECT_DOUBLE_EQ(bystander.hp, 800);
    EXPECT_DOUBLE_EQ(monster.container().temperature(), 0);
}

TEST_F(DamageTest, AOnceOnlyBlastEffectStandsOnTheMonsterUnderItsHpBar) {
    explosiveRow("m");
    // find() returns a const row, so the test casts that away to give the monster's art a blast
    // file before the monster is spawned.
    const_cast<db::MonsterRes&>(*db_.monsterRes.find("round")).fireExplode.res = {"boom1.xml"};
    Monster& monster = spawn("m", {500, 300});
    // Taken after spawning, so that only what the hit itself adds is compared.
    const std::vector<Node*> before = monster.children();
    DamageInfo burn = hit(100);
    burn.buff = {"burn"};
    monster.onDamage(burn);
    std::vector<int> added;
    for (const Node* child : monster.children())
        if (std::ranges::find(before, child) == before.end()) added.push_back(child->z());
    // The HP bar, drawn at the hit, stands at 100; the blast one above the art.
    EXPECT_THAT(added, testing::UnorderedElementsAre(100, 1));
}

TEST_F(DamageTest, HeatTicksCountTheirKillsUnderFire) {
    db::Monster& row = monsterRow("m", 30);
    row.holder = "fire";
    row.isLife = true;
    db::Holder holder;
    db::TemperaturePart temperature;
    temperature.positiveLimit = 10;
    temperature.DamTime = 0.5;
    holder.temperature = temperature;
    db_.holder.put("fire", holder);
    db_.buff.put("burn", {"burn", db::BuffType::temper, 1});
    Monster& monster = spawn("m", {500, 300});
    DamageInfo burn = hit(10);
    burn.buff = {"burn"};
    monster.onDamage(burn, 3);
    // The hit takes 10 and the heat it brings another 10, leaving 10 of 30. The limit is set high
    // enough that nothing explodes, and the rest is left to the ticks.
    EXPECT_DOUBLE_EQ(monster.hp, 10);
    // A DamTime of 0.5 seconds is 15 frames, so the first tick lands on the fifteenth, takes the
    // last hit points and files the kill under fire.
    frames(14);
    EXPECT_TRUE(map_.kindsCounted.empty());
    frames(1);
    EXPECT_THAT(map_.kindsCounted, testing::ElementsAre(db::kKillByFire));
}

}  // namespace
}  // namespace ms::battle
