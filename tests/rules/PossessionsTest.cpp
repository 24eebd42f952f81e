/*
 * Pins the rules on what a player holds: stacks of materials, equipment, generals, money, and the
 * hints drawn from them. Each test starts from the fixture's new player and small content, changes
 * the user or a database row, and compares what the rules return or leave in the user. Steps
 * within a test often build on each other, so a later expectation rests on the stacks, items and
 * generals that earlier lines left behind. Several checks sit on the last amount that passes and
 * the first that fails.
 */
#include "app/rules/Bag.h"
#include "app/rules/Drops.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Hints.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/SweepGoods.h"
#include "app/rules/Vip.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;
using small::kOre;
using small::kToken;
using small::stackSizes;
using testing::ElementsAre;
using Possessions = RulesTest;

TEST_F(Possessions, MaterialsFillAndEmptyTheirStacksFromTheFirst) {
    addMaterial(user, database, kOre, 90);
    // The first stack takes 9 to reach 99, and the remaining 241 become stacks of 99, 99 and 43.
    addMaterial(user, database, kOre, 250);
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 43));
    addMaterial(user, database, kOre, 5);
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 43, 5));
    // Of the 60, the fourth stack takes 56 to reach 99 and the fifth takes the last 4, going from
    // 5 to 9.
    grant(user, database, Reward::material("ore", 60));
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 99, 9));

    // The stacks hold 405 in all, so 406 is one more than can be taken.
    EXPECT_FALSE(takeMaterial(user, kOre, 406));
    EXPECT_FALSE(takeMaterial(user, kOre, -1));
    // As the part upgrade screen leaves a stack that it feeds from.
    user.material[0].maxNum = std::exchange(user.material[0].materialNum, 20);
    // The first stack shows 20 but keeps its former 99 in maxNum, and consumption counts from that
    // 99. So 150 uses up the first stack and takes 51 from the next, leaving 48, and the spent
    // stack leaves the list.
    consumeMaterial(user, kOre, 150);
    EXPECT_THAT(stackSizes(user), ElementsAre(48, 99, 99, 9));
}

TEST_F(Possessions, AnAbsurdCountStopsMakingStacksLongBeforeTheMemoryRunsOut) {
    // At 99 to a stack this count would need over 21 million stacks, so the cap of 10,000 ends the
    // loop, not the count.
    addMaterial(user, database, kOre, std::numeric_limits<int>::max());
    EXPECT_EQ(user.material.size(), 10'000u);
}

TEST_F(Possessions, AnItemIndexIsNeverUsedTwice) {
    const int first = give("sword1");
    user.equip[1] = {first};
    EXPECT_TRUE(removeEquip(user, first));
    // Removing an item also takes it off the general who wears it, so no slot is left naming an
    // item that is gone.
    EXPECT_EQ(user.wornBy(1), WornItems{});
    EXPECT_NE(give("sword1"), first);
}

TEST_F(Possessions, ExperiencePassesThroughEveryLevel) {
    database.tasks2.put(1, {.id = 1, .type = static_cast<int>(TaskCode::playerLevel), .typeNum = 2});
    user.task_info = {{1}};
    // A playerLevel mission advances only on the exact level it names. Its target here is 2 while
    // the experience carries the player to 3, so it is claimable only if level 2 is reported on
    // the way.
    grant(user, database, {RewardKind::playerExp, {}, 12});
    EXPECT_EQ(std::tuple(user.lv, user.currTalent, user.energy.count), std::tuple(3, 2, 120));
    EXPECT_EQ(judgeIsGetTask(user, database), 1);
    grant(user, database, {RewardKind::playerExp, {}, INT_MAX});
    EXPECT_EQ(user.lv, 4);
}

TEST_F(Possessions, VipWidensTheBagAndGatesItsPurchases) {
    database.vip = {{.dayEnergy = 5, .dayDekaronReset = 2}, {.openEnergy = true, .dayEnergy = 6, .warehouseEquip = 2}};
    // Row 0 lists limits of 5 and 2 without opening the purchases, so both read as 0. Row 1 opens
    // energy and gives its 6, and level 2, which has no row, gives 0.
    EXPECT_EQ(judgeVipCond(database, 0).dayEnergy + judgeVipCond(database, 0).dayDekaronReset, 0);
    EXPECT_EQ(judgeVipCond(database, 1).dayEnergy, 6);
    EXPECT_EQ(judgeVipCond(database, 2).dayEnergy, 0);

    user.bagSize = 3;
    // The grant does not stop at the bag's size: four swords go into three places. The two places
    // of VIP level 1 then leave 3 + 2 - 4 = 1 free.
    grant(user, database, Reward::equipment("sword1", 4));
    EXPECT_TRUE(judgeBag(user, database));
    user.vipLv = 1;
    EXPECT_EQ(judgeEquipBag(user, database), 1);
}

// A row is one place whatever its count; a row naming nothing that exists takes none.
TEST_F(Possessions, AGiftTableNeedsAPlaceForEachRowOfAnExistingItem) {
    const BagRoom room =
        rowsRoom(database, {Reward::equipment("sword1", 3), Reward::equipment("sword1", 1),
                            Reward::equipment("lost", 1), Reward::material("ore", 10), Reward::material("ore", 10),
                            Reward::material("lost", 1), Reward::gold(100)});
    // The sword rows of 3 and 1 take two places rather than four, and the two ore rows take two
    // although 20 would fit one stack. This differs from mailFits, which stacks first.
    EXPECT_EQ(std::pair(room.items, room.stacks), std::pair(2, 2));
}

TEST_F(Possessions, CostCheckComparesWithWhatIsHeld) {
    user.money = 500;
    user.diamond = 20;
    // The ore is there to show that other materials do not count as fragments; those are the
    // shards alone, summed over their stacks of 30 and 15.
    addMaterial(user, database, kOre, 30);
    database.material.put("shard", {{.code = "shard", .id = db::kShardId}, db::MaterialType::precious, 30});
    addMaterial(user, database, db::kShardId, 30);
    addMaterial(user, database, db::kShardId, 15);
    EXPECT_EQ(getMaterialNum(user, db::kShardId), 45);
    const std::tuple<int, Currency, bool> cases[] = {
        {500, Currency::gold, true},    {501, Currency::gold, false},    {20, Currency::diamond, true},
        {21, Currency::diamond, false}, {45, Currency::fragments, true}, {46, Currency::fragments, false},
    };
    for (const auto& [cost, currency, enough] : cases) EXPECT_EQ(isEnough(user, cost, currency), enough) << cost;
}

TEST_F(Possessions, ADropRollTakesTheFirstThresholdAboveIt) {
    const std::vector<db::DropOutcome> outcomes{{Reward::gold(1), 1000}, {Reward::diamond(1), db::kDropRoll}};
    // A threshold is exclusive, so a roll of 1000 already belongs to the second outcome. The
    // result points into the vector itself and is valid only as long as the vector is.
    const std::pair<int, const Reward*> cases[] = {
        {1, &outcomes[0].reward},    {999, &outcomes[0].reward}, {1000, &outcomes[1].reward},
        {9999, &outcomes[1].reward}, {10000, nullptr},
    };
    for (const auto& [roll, reward] : cases) EXPECT_EQ(db::outcomeOf(outcomes, roll), reward) << roll;
}

TEST_F(Possessions, ChestPreviewRollsThreeChestsFromTheShownTable) {
    // One above the top roll, because a roll equal to a threshold misses it.
    constexpr int kAlways = db::kDropRoll + 1;
    database.dropData.put("a", {.drop = {{Reward::gold(5), kAlways}}, .dropShow = {{Reward::diamond(2), kAlways}}});
    database.dropData.put("none", {.drop = {{Reward::gold(5), 1}}});
    const db::StageBase stage{.drop = {{"a", "a"}, {"none", "unknown"}, {"a"}, {"a"}}};
    Random random;
    // The first chest adds its two rolls of 2 diamonds into one reward of 4. The second stays in
    // the list though empty, since "none" shows nothing and "unknown" has no row. The fourth drop
    // list is left out.
    EXPECT_EQ(getChestsGood(database, stage, random),
              (std::vector<std::vector<Reward>>{{Reward::diamond(4)}, {}, {Reward::diamond(2)}}));
    EXPECT_THAT(rollDrops(database, {"a"}, random), ElementsAre(Reward::gold(5)));
}

// What a repeated sweep lists: materials in stacks of their limit, and only what names a material row.
TEST_F(Possessions, ASweepListsItsMaterialsInStacksOfTheirLimit) {
    constexpr int kGoldId = 2;  // also the id of an equipment row: a material list does not read it as one
    const auto counts = [&](std::vector<GoodsCount> arrivals) {
        // Every case also carries these two arrivals, neither of which names a material row, so
        // even the empty case checks that they are skipped.
        arrivals.push_back({kGoldId, 500});
        arrivals.push_back({9999, 1});
        std::vector<int> sizes;
        for (const MaterialStack& stack : sweepItemOf(database, {.item = arrivals}).item) {
            EXPECT_EQ(stack.materialCode, "ore");
            sizes.push_back(stack.materialNum);
        }
        return sizes;
    };
    EXPECT_THAT(counts({{kOre, 250}}), ElementsAre(99, 99, 52));
    EXPECT_THAT(counts({{kOre, 50}, {kOre, 30}}), ElementsAre(80));
    EXPECT_THAT(counts({{kOre, 50}, {kOre, 80}}), ElementsAre(99, 31));
    // Only the first stack is topped up; the rest of a later arrival starts a stack of its own.
    EXPECT_THAT(counts({{kOre, 120}, {kOre, 10}}), ElementsAre(99, 21, 10));
    EXPECT_THAT(counts({}), ElementsAre());
}

// Each piece of equipment is its own entry, with the level and experience it came with.
TEST_F(Possessions, ASweepListsEachPieceOfEquipmentAsItCame) {
    const msg::SweepChapterResult result{
        .equip = {{.id = 1, .index = 7, .lv = 3, .exp = 40}, {.id = 1, .index = 8, .lv = 1}, {.id = 9999, .index = 9}}};
    const std::vector<EquipItem> listed = sweepItemOf(database, result).equip;
    // The piece with id 9999 has no equipment row and is left out. The assertion stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], (EquipItem{.index = 7, .equipId = 1, .equipCode = "sword1", .equipLv = 3, .currExp = 40}));
    EXPECT_EQ(listed[1].index, 8);
    EXPECT_EQ(listed[1].equipLv, 1);
}

TEST_F(Possessions, AGeneralWearsAsManyOfALineAsHisClassRequires) {
    const int plain = give("sword1");
    const int fine = give("sword2");
    EXPECT_EQ(isCanWear(user, database, starter())->index, plain);
    starter().gradeIndex = 2;
    EXPECT_EQ(isCanWear(user, database, starter())->index, fine);

    user.equip[recruitSecond().index] = {fine};
    user.equip[1] = {plain};
    // One sword is on the other general and one already on this one, so no free item is left to
    // put on.
    EXPECT_FALSE(hasEquip(user, database, starter()));
    const int second = give("sword1");
    // The class asks for two of "sword2", yet a second "sword1" will do: the whole line counts,
    // not the exact code.
    EXPECT_TRUE(hasEquip(user, database, starter()));
    user.equip[1] = {plain, second};
    // With two swords worn the line is full, so even a free and better one gives no hint.
    give("sword2");
    EXPECT_FALSE(hasEquip(user, database, starter()));

    // Slots are numbered from 1 here, while indexing user.equip[1] directly starts at 0.
    EXPECT_EQ(getPartEquip(user, starter(), 2)->index, second);
    EXPECT_EQ(getPartEquip(user, starter(), 3), nullptr) << "an empty slot";
    EXPECT_EQ(getAlikeEquip(requiredEquip(database, starter())).front(), (CodeCount{"sword2", 2}));
}

TEST_F(Possessions, AGeneralWhoWearsNothingMayPutOnAnyItem) {
    // Class 1 wears its sword line only up to the first sword.
    const EquipItem fine = *user.findItem(give("sword2"));
    EXPECT_TRUE(allowWear(user, database, starter(), fine));
    user.equip[1] = {give("mail1")};
    EXPECT_FALSE(allowWear(user, database, starter(), fine));
}

TEST_F(Possessions, AnItemAdvancesWithItsClassAndWithCopiesThatNoOtherGeneralWears) {
    user.equip[1] = {give("sword1")};
    const int copy = give("sword1");
    addMaterial(user, database, kOre, 5);
    EXPECT_FALSE(checkEquipAdvanced(user, database, starter(), user.gunEquip[0]).allowed);
    starter().gradeIndex = 2;
    EXPECT_EQ(judgeEquipStar(user, database), 1);

    user.equip[recruitSecond().index] = {copy};
    const AdvanceCheck check = checkEquipAdvanced(user, database, starter(), user.gunEquip[0]);
    // The class alone decides whether the advance is allowed. Whether it can be done also needs a
    // free copy, and the only one is now on the second general.
    EXPECT_TRUE(check.allowed);
    EXPECT_FALSE(check.canAdvance);
}

TEST_F(Possessions, GeneralHintsCountWhatCanBeDone) {
    addMaterial(user, database, kToken, 10);
    EXPECT_EQ(judgeGunOperation(user, database), 1);
    addMaterial(user, database, kToken, 10);
    EXPECT_EQ(judgeGunOperation(user, database), 2);
    starter().star = 2;
    EXPECT_EQ(isUpgradeStar(user, database), 0);

    // The price is exactly 110, so one coin less at the end of this block fails although the five
    // required items are worn.
    user.money = 110;
    user.equip[1] = {give("sword1"), give("sword1"), give("mail1"), give("ring1")};
    EXPECT_FALSE(judgeIsAdvanced(user, database, starter()));
    user.equip[1][4] = give("boot1");
    EXPECT_TRUE(judgeIsAdvanced(user, database, starter()));
    --user.money;
    EXPECT_FALSE(judgeIsAdvanced(user, database, starter()));

    EXPECT_THAT(starter().skills, ElementsAre(SkillLevel{301201, 1}, SkillLevel{301202, 0}));
    user.skillPointNum = 2;
    EXPECT_TRUE(judgeisSkillUpgrage(user, database, starter()));
    // The second skill, still at level 0, must give no hint either, or the check would stay true.
    starter().skills[0].skillLv = 2;
    EXPECT_FALSE(judgeisSkillUpgrage(user, database, starter())) << "the third level needs the second class";
}

// Soul pieces are asked only of a general that has them; one without is recruited from his stage alone.
TEST_F(Possessions, AGeneralWithoutSoulPiecesNeedsNone) {
    const db::Gun row{.type = 99};
    EXPECT_TRUE(canRecruit(user, database, row));
}

TEST_F(Possessions, SeatsAndActivitiesCountWhatIsLeft) {
    EXPECT_EQ(campVacancy(user), 0) << "only the main seat is open, and taken";
    user.position[user.currBase] = kAllUnitsOpen;
    // Four free seats besides the main one; a general placed in any other seat lowers the count.
    EXPECT_EQ(campVacancy(user), 4);
    user.teams[Seat::repair] = recruitSecond().index;
    EXPECT_EQ(campVacancy(user), 3);

    user.openActivity = {{1, 0}, {2, 0}};
    EXPECT_EQ(std::pair(activityNum(user), judgeIsComplete(user)), std::pair(0, false));
    // The count held by an activity is what adds up, not the number of entries, and one activity
    // above zero is enough for the hint.
    user.openActivity[2] = 3;
    EXPECT_EQ(std::pair(activityNum(user), judgeIsComplete(user)), std::pair(3, true));
}

TEST_F(Possessions, RecruitingWaitsForTheGeneralsStage) {
    db::Gun row = database.guns.at("guanyu_101_1");
    // Ten tokens already meet the price, so only the stage and then ownership change the answers
    // below.
    row.passId = small::stage(2);
    database.guns.put(row.code, row);
    addMaterial(user, database, kToken, 10);
    EXPECT_EQ(judgeIsRecruit(user, database), 0);
    small::clearStages(user, 2);
    EXPECT_EQ(judgeIsRecruit(user, database), 1);
    recruitSecond();
    EXPECT_EQ(judgeIsRecruit(user, database), 0) << "he is owned now";
}

TEST_F(Possessions, PartHintFollowsTheStageGate) {
    addMaterial(user, database, kOre, 250);
    addMaterial(user, database, kToken, 1);
    for (const auto& [cleared, hint] : {std::pair{1, 0}, {2, 1}, {3, 3}}) {
        small::clearStages(user, cleared);
        EXPECT_EQ(judgeIsBaseUpgrade(user, database), hint);
    }
    user.bases[user.currBase][PartKind::hull].lv = 2;
    EXPECT_EQ(judgeIsBaseUpgrade(user, database), 0);

    // Two records, the second only opened: the gate of 2 is not passed.
    user.bases[user.currBase][PartKind::hull].lv = 1;
    user.task.erase(small::stage(3));
    user.task[small::stage(2)].star = {};
    EXPECT_EQ(judgeIsBaseUpgrade(user, database), 0);
    user.task.clear();
    // The gate of level 2 becomes 0 here. passesStageGate lets 0 through, but the part hint wants
    // a star on a record, and with no records it must answer 0 without reading one.
    database.motherShip.put("mother_01", [&] {
        db::MotherShip ship = database.motherShip.at("mother_01");
        ship.shipHpLv = {{0, 0}, {100, 0}};
        return ship;
    }());
    EXPECT_EQ(judgeIsBaseUpgrade(user, database), 0) << "no stage record is there to have a star";
}

}  // namespace
}  // namespace ms
