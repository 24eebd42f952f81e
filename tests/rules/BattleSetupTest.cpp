/*
 * Checks what is worked out before a battle starts: the prepared player and loadout of the first
 * battle, the single general of a trial, and the texts and kill counters of star conditions, along
 * with the count of friendly groups. The tests run on the full test content and name its rows, so
 * they also pin those rows.
 */
#include <gtest/gtest.h>

#include "app/db/GunRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"
#include "app/rules/Inventory.h"
#include "app/rules/Loadouts.h"
#include "app/rules/PreparedRecords.h"
#include "app/rules/StarConditions.h"
#include "support/Content.h"

namespace ms {
namespace {

using namespace PublicMethod;

TEST(BattleSetup, FirstBattleSeatsFiveGeneralsOnAnOpenShip) {
    const User player = newPlayer(testDatabase(), 0);
    const User prepared = getInitialData(player, testDatabase());
    const Loadout side = makeLoadout(prepared);
    EXPECT_EQ(side.teams[Seat::control].value().id, "zhouyu_101_x");
    EXPECT_EQ(side.teams[Seat::machineGun].value().skills.at(0).skillLv, 3);
    EXPECT_EQ(std::tuple(side.code, side.base[PartKind::hull].lv), std::tuple("mother_03", 96));
    EXPECT_EQ(side.position, kAllUnitsOpen);
    // Preparing the battle sets its stage but leaves the player's money as it was.
    EXPECT_EQ(std::tuple(prepared.taskID, prepared.money), std::tuple(kFirstBattleStage, player.money));
}

TEST(BattleSetup, EveryTrialSeatsItsGeneralAlone) {
    const Database& database = testDatabase();
    User player = newPlayer(database, 0);
    // Someone already sits in the repair seat, so the lineup check below also shows that the trial
    // does not keep the player's own team.
    player.teams[Seat::repair] = addHero(player, database, database.guns.at("guanyu_101_1")).index;
    // Left the activity screen by the top bar, which keeps the activity flag.
    player.isActivity = true;
    for (const db::GunTry& row : database.gunsTry) {
        const User trial = oldMother(player, database, row.guns).value();
        EXPECT_FALSE(trial.isActivity) << "a trial is a campaign stage";
        // The trial general has index 1 and takes the first seat; 0 marks an empty one.
        EXPECT_EQ(trial.teams, (Lineup{{1, 0, 0, 0, 0}}));
        EXPECT_EQ(database.guns.at(trial.heros.at(1).id).shortName(), row.guns);
        EXPECT_EQ(database.taskInfo.atId(trial.taskID).worldcode, row.world);
    }
    EXPECT_FALSE(oldMother(player, database, "nobody"));
}

TEST(BattleSetup, StarConditionsReadAsShortTexts) {
    using namespace db::star;
    // The last column is the expected base. With the 3 passed below, protecting 1 friend reads as
    // 3 and protecting 3 reads as 1, so the number shown falls as the condition's rises. The time
    // limit shows the last of its three values, and general 99, who has no name to show, leaves
    // the bare count.
    const std::tuple<db::StarCondition, const char*, int> cases[] = {
        {Pass{}, "存活", 0},
        {Kills{25}, "歼灭天祸25", 0},
        {ProtectFriends{1}, "保护友军3", 100},
        {ProtectFriends{3}, "保护友军1", 100},
        {DefeatBoss{}, "打败boss", 0},
        {RecommendedTeam{}, "推荐队伍", 0},
        {ElementKills{db::kKillByCold, 4}, "冻杀天祸4", 0},
        {Survive{90}, "存活01:30", 100},
        {ClearInTime{2, 4, 45}, "限时00:45", 100},
        {ElementKills{db::kKillByFire, 8}, "焰杀天祸8", 0},
        {GeneralKills{12, 30}, "张飞杀敌30", 0},
        {GeneralKills{99, 5}, "5", 0},
    };
    for (const auto& [condition, text, base] : cases) {
        const StarText shown = getStarConditions(testDatabase(), condition, 3);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.base, base) << text;
    }
}

TEST(BattleSetup, KillConditionsNameTheirCounter) {
    using namespace db::star;
    // Kills by element are looked up by the kind of kill, those of a general by his number. Plain
    // kills and time limits have no counter.
    const std::pair<db::StarCondition, std::optional<KillCounter>> cases[] = {
        {ElementKills{db::kKillByCold, 4}, KillCounter{KillTable::container, db::kKillByCold}},
        {ElementKills{db::kKillByBomb, 4}, KillCounter{KillTable::container, db::kKillByBomb}},
        {GeneralKills{12, 30}, KillCounter{KillTable::generals, 12}},
        {Kills{25}, std::nullopt},
        {ClearInTime{2, 4, 45}, std::nullopt},
    };
    for (const auto& [condition, counter] : cases) EXPECT_EQ(killCounterOf(condition), counter);
}

TEST(BattleSetup, AFriendlyGroupCountsOnceWhateverItsSize) {
    // A copy, since the test adds its own monsters and script.
    Database database = testDatabase();
    database.monsters.put("friend", {.campType = db::CampType::protected_});
    database.monsters.put("foe", {});
    const db::MonsterGroup friends{.monster = "friend", .pos = {{}, {}}};
    // The group of two friends appears in both steps and the foe only in the first. Counting
    // groups gives 2, where counting single friends would give 4.
    database.scripts.put("test", {{.monsterGroup = {{"foe"}, friends}}, {.monsterGroup = {friends}}});
    EXPECT_EQ(getMonsterNum(database, {.worldcode = "test"}), 2);
}

}  // namespace
}  // namespace ms
