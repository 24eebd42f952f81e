#include "app/rules/Bag.h"
#include "app/rules/Drops.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Hints.h"
#include "app/rules/MissionProgress.h"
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
    addMaterial(user, database, kOre, 250);
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 43));
    addMaterial(user, database, kOre, 5);
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 43, 5));
    grant(user, database, Reward::material("ore", 60));
    EXPECT_THAT(stackSizes(user), ElementsAre(99, 99, 99, 99, 9));

    EXPECT_FALSE(takeMaterial(user, kOre, 406));
    EXPECT_FALSE(takeMaterial(user, kOre, -1));
    // As the part upgrade screen leaves a stack that it feeds from.
    user.material[0].maxNum = std::exchange(user.material[0].materialNum, 20);
    consumeMaterial(user, kOre, 150);
    EXPECT_THAT(stackSizes(user), ElementsAre(48, 99, 99, 9));
}

TEST_F(Possessions, AnItemIndexIsNeverUsedTwice) {
    const int first = give("sword1");
    user.equip[1] = {first};
    EXPECT_TRUE(removeEquip(user, first));
    EXPECT_EQ(user.wornBy(1), WornItems{});
    EXPECT_NE(give("sword1"), first);
}

TEST_F(Possessions, ExperiencePassesThroughEveryLevel) {
    database.tasks2.put(1, {.id = 1, .type = static_cast<int>(TaskCode::playerLevel), .typeNum = 2});
    user.task_info = {{1}};
    grant(user, database, {RewardKind::playerExp, {}, 12});
    EXPECT_EQ(std::tuple(user.lv, user.currTalent, user.energy.count), std::tuple(3, 2, 120));
    EXPECT_EQ(judgeIsGetTask(user, database), 1);
    grant(user, database, {RewardKind::playerExp, {}, INT_MAX});
    EXPECT_EQ(user.lv, 4);
}

TEST_F(Possessions, VipWidensTheBagAndGatesItsPurchases) {
    database.vip = {{.dayEnergy = 5, .dayDekaronReset = 2}, {.openEnergy = true, .dayEnergy = 6, .warehouseEquip = 2}};
    EXPECT_EQ(judgeVipCond(database, 0).dayEnergy + judgeVipCond(database, 0).dayDekaronReset, 0);
    EXPECT_EQ(judgeVipCond(database, 1).dayEnergy, 6);
    EXPECT_EQ(judgeVipCond(database, 2).dayEnergy, 0);

    user.bagSize = 3;
    grant(user, database, Reward::equipment("sword1", 4));
    EXPECT_TRUE(judgeBag(user, database));
    user.vipLv = 1;
    EXPECT_EQ(judgeEquipBag(user, database), 1);
}

TEST_F(Possessions, ChestPreviewRollsThreeChestsFromTheShownTable) {
    constexpr int kAlways = db::kDropRoll + 1;
    database.dropData.put("a", {.drop = {{Reward::gold(5), kAlways}}, .dropShow = {{Reward::diamond(2), kAlways}}});
    database.dropData.put("none", {.drop = {{Reward::gold(5), 1}}});
    const db::StageBase stage{.drop = {{"a", "a"}, {"none", "unknown"}, {"a"}, {"a"}}};
    Random random;
    EXPECT_EQ(getChestsGood(database, stage, random),
              (std::vector<std::vector<Reward>>{{Reward::diamond(4)}, {}, {Reward::diamond(2)}}));
    EXPECT_THAT(rollDrops(database, {"a"}, random), ElementsAre(Reward::gold(5)));
}

TEST_F(Possessions, AGeneralWearsAsManyOfALineAsHisClassRequires) {
    const int plain = give("sword1");
    const int fine = give("sword2");
    EXPECT_EQ(isCanWear(user, database, starter())->index, plain);
    starter().gradeIndex = 2;
    EXPECT_EQ(isCanWear(user, database, starter())->index, fine);

    user.equip[recruitSecond().index] = {fine};
    user.equip[1] = {plain};
    EXPECT_FALSE(hasEquip(user, database, starter()));
    const int second = give("sword1");
    EXPECT_TRUE(hasEquip(user, database, starter()));
    user.equip[1] = {plain, second};
    give("sword2");
    EXPECT_FALSE(hasEquip(user, database, starter()));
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
    starter().skills[0].skillLv = 2;
    EXPECT_FALSE(judgeisSkillUpgrage(user, database, starter())) << "the third level needs the second class";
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
}

}  // namespace
}  // namespace ms
