#include <gmock/gmock.h>

#include "app/db/ElementRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/load/Loader.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real content with some files replaced, read without the check of references.
class StageTables : public testing::Test {
protected:
    void replace(const std::string& name, std::string_view json) {
        ASSERT_TRUE(writeFile(folder_.path() / "db" / (name + ".json"), json));
    }

    Database load() const {
        Files files(defaultResourceDir(), {});
        files.prependSearchPath(folder_.path());
        return db::readTables(files);
    }

private:
    TemporaryDir folder_;
};

TEST_F(StageTables, LaterFilesReplaceRowsOfTheMergedTables) {
    replace("MonstersPvp", R"({"dl_1": {"resCode": "dl01", "hp": 7, "damage": 1, "limitDamage": 1}})");
    replace("PathGroupPvp", R"({"dl_path": {"type": 0, "paths": [
        {"points": [{"coordinate": [1, 0]}, {"coordinate": [4, 4]}, {"coordinate": [4, 10]}]},
        {"points": [{"coordinate": [500, 500]}]}]}})");
    const Database database = load();

    EXPECT_EQ(database.monsters.at("dl_1").hp, 7);
    EXPECT_TRUE(database.monsters.at("dl_1").holder.empty()) << "rows are replaced whole";
    EXPECT_TRUE(database.monsters.contains("liubei_z01_1"));
    EXPECT_EQ(database.pathGroup.at("dl_path").length, 11) << "the ways to and between paths do not count";
}

TEST_F(StageTables, ScriptsAreReadOnDemandAndPutInOrder) {
    // Labels for the script's authors are passed over.
    replace("Trial", R"([{"monsterHitCode": 3, "desc": "first", "task": "task1",
        "monsterGroup": [{"monster": "dl_1", "time": 0, "pos": [[1, 2]], "rep": {"count": 0, "dt": 2},
                          "rate": 100, "enter": 1}],
        "guideGroup": [{"timeBegin": 5, "pos": [0, 1], "monster": "late"},
                       {"timeBegin": 2, "pos": [0, 2], "monster": "early"}]}])");
    replace("Untimed", R"([{"activation": 1, "monsterGroup": []}])");
    const Database database = load();

    const db::Wave& wave = database.script("Trial").at(0);
    EXPECT_EQ(wave.guideGroup.at(0).monster, "early");
    EXPECT_EQ(wave.monsterGroup.at(0).rep.count, 1);
    EXPECT_THAT(wave.monsterHitCode, ElementsAre(3));
    EXPECT_EQ(&wave, &database.script("Trial").at(0));
    EXPECT_THAT([&] { database.script("Untimed"); }, ThrowsMessage<Error>(HasSubstr("db/Untimed.json: [1].time")));
    EXPECT_THAT([&] { database.script("Nowhere"); }, ThrowsMessage<Error>(HasSubstr("db/Nowhere.json")));
}

TEST_F(StageTables, StarConditionsAndDefaultsAreTyped) {
    replace("Task", R"({
        "a": {"id": 1, "type": 0, "name": "", "worldcode": "", "playerLv": 0, "drop": [], "doubleDrop": [],
              "star1": [1, 1], "star2": [8, 2, 4, 75], "star3": [16, 9]},
        "b": {"id": 2, "type": 1, "name": "", "worldcode": "", "playerLv": 0, "drop": [], "doubleDrop": [],
              "star1": [1, 25], "star2": [4, "liubei_1x_01_res"], "star3": [50, 3], "sparta": ""},
        "c": {"id": 3, "type": 0, "name": "", "worldcode": "", "playerLv": 0, "drop": [], "doubleDrop": [],
              "star1": [8, 12], "star2": [8, 2, 4], "star3": [1, 1]}})");
    const Database database = load();
    const db::Stage& a = database.taskInfo.at("a");
    const db::Stage& b = database.taskInfo.atId(2);

    EXPECT_TRUE(std::holds_alternative<db::star::Pass>(a.stars[0]));
    const auto timed = std::get<db::star::ClearInTime>(a.stars[1]);
    EXPECT_EQ(std::tuple(timed.firstWave, timed.lastWave, timed.seconds), std::tuple(2, 4, 75.0));
    EXPECT_EQ(std::get<db::star::GeneralKills>(a.stars[2]).generalType, 16);
    EXPECT_EQ(std::get<db::star::Kills>(b.stars[0]).count, 25);
    EXPECT_EQ(std::get<db::star::ProtectGeneral>(b.stars[1]).resCode, "liubei_1x_01_res");
    EXPECT_EQ(std::get<db::star::ElementKills>(b.stars[2]).killId, db::kKillByBomb);
    EXPECT_EQ(std::pair(a.map, a.sparta), std::pair(std::string("map01"), std::string("spart_11")));
    EXPECT_EQ(b.sparta, "");

    // A type 8 without its time is a general's kills.
    const db::Stage& c = database.taskInfo.at("c");
    const auto kills = [&](int star) {
        const auto& condition = std::get<db::star::GeneralKills>(c.stars[star]);
        return std::pair(condition.generalType, condition.count);
    };
    EXPECT_EQ(kills(0), std::pair(8, 12));
    EXPECT_EQ(kills(1), std::pair(8, 2));
}

TEST_F(StageTables, HalfAnActionDoesNothing) {
    replace("callMonsters", R"({"m": {"resCode": "dl01", "hp": 1, "damage": 0, "limitDamage": 1, "gold": [[1, 2, 30]],
        "attackModule": {"shoot": [{"attackTime": [1], "bullet": "b", "call": "c", "health": 2, "healRadius": 9}]}}})");
    const Database database = load();
    const db::Monster& monster = database.monsters.at("m");
    const db::ShootAttack& attack = monster.attackModule.shoot.at(0);

    EXPECT_TRUE(attack.heal);
    EXPECT_FALSE(attack.shot);
    EXPECT_FALSE(attack.call);
    EXPECT_EQ(std::get<std::vector<db::CoinDrop>>(monster.gold).at(0).value, 30);
}

TEST(StageContent, ReshapedRowsKeepTheirMeaning) {
    const Database& database = testDatabase();

    ASSERT_EQ(database.endless->band.size(), 67U);
    EXPECT_THAT(database.endless->band[9].waves, ElementsAre(28, 29, 30)) << "no10 sorts before no2 as text";
    const db::RankReward& tokens = database.pvpArena.at("arena01").rewardRanking3.back();
    EXPECT_EQ(std::tuple(tokens.firstRank, tokens.itemId, tokens.amount), std::tuple(1001, 50001112, 75));
    EXPECT_EQ(database.holder.at("pvp_dl_13_h").temperature->explodeShare, 0.274);
    EXPECT_EQ(database.monsterRes.at("zaw").bossIcon(), "data/icon/monstericon/monster/zaw.png");
    EXPECT_EQ(database.introduceNew.at(0).character.size(), 2U);
    EXPECT_EQ(database.introduceNew.at(3).NPCcode, "");
    EXPECT_EQ(database.background("map08").at(0).fn, "data/stage/map05/layer02.png");
}

TEST(StageContent, EveryCampaignStageHasThreeToFiveWavesAndEveryTenthABoss) {
    const Database& database = testDatabase();
    for (int number = 1; number <= 100; ++number) {
        const db::Stage& stage = database.taskInfo.at(fmt::format("task{:02}", number));
        const db::StageScript& script = database.script(stage.worldcode);
        EXPECT_TRUE(script.size() >= 3 && script.size() <= 5) << stage.code;
        const bool hasBoss = database.monsters.at(script.back().monsterGroup.at(0).monster).isBoss();
        EXPECT_EQ(hasBoss, number % 10 == 0) << stage.code;
        EXPECT_EQ(script.back().waveKind, hasBoss ? db::WaveKind::boss : db::WaveKind::surge) << stage.code;
    }
}

}  // namespace
}  // namespace ms
