/*
 * Checks how the JSON tables and wave scripts of the game's content turn into typed rows. The
 * fixture tests write small JSON files into a temporary folder that is searched ahead of the real
 * resources, load a database from both and look at the rows that come of it. The content tests
 * take the database of testDatabase() and hold the real campaign, elite, arena and activity stages
 * to exact facts, so a change of the data or of its reading shows up here. Many of them go from a
 * stage row through its worldcode to a script, and from there through the waves to their monster
 * groups.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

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
    // Has to run before load(), which reads the tables. A name that the real content also has is
    // shadowed by the file written here; a new name such as Trial is added. ASSERT_TRUE leaves
    // only this helper when the write fails: the test is marked as failed, but its body runs on.
    void replace(const std::string& name, std::string_view json) {
        ASSERT_TRUE(writeFile(folder_.path() / "db" / (name + ".json"), json));
    }

    // Puts the temporary folder in front of the real resources, so whatever was not replaced still
    // comes from the installed files. The Files object ends with this call, while tests go on
    // asking the returned database for scripts, so the database must not hold a reference to it.
    Database load() const {
        Files files(defaultResourceDir(), {});
        files.prependSearchPath(folder_.path());
        return db::readTables(files);
    }

private:
    // Lives as long as the fixture, so the replaced files are still on disk when a script is first
    // asked for after load() has returned. Each test gets a fixture of its own, and with it an
    // empty folder.
    TemporaryDir folder_;
};

TEST_F(StageTables, LaterFilesReplaceRowsOfTheMergedTables) {
    // The row has no holder. If rows were merged field by field, a holder from an earlier dl_1
    // would linger and the check for an empty one below would fail.
    replace("MonstersPvp", R"({"dl_1": {"resCode": "dl01", "hp": 7, "damage": 1, "limitDamage": 1}})");
    // The first path measures 5 from (1, 0) to (4, 4), a step of 3 across and 4 up, and 6 more to
    // (4, 10), which makes 11. The second path is a single point and adds 0, and the long gap to
    // (500, 500) is left out.
    replace("PathGroupPvp", R"({"dl_path": {"type": 0, "paths": [
        {"points": [{"coordinate": [1, 0]}, {"coordinate": [4, 4]}, {"coordinate": [4, 10]}]},
        {"points": [{"coordinate": [500, 500]}]}]}})");
    const Database database = load();

    EXPECT_EQ(database.monsters.at("dl_1").hp, 7);
    EXPECT_TRUE(database.monsters.at("dl_1").holder.empty()) << "rows are replaced whole";
    // This monster is not in the replaced file, so it shows that the other files of the merged
    // table are still read.
    EXPECT_TRUE(database.monsters.contains("liubei_z01_1"));
    EXPECT_EQ(database.pathGroup.at("dl_path").length, 11) << "the ways to and between paths do not count";
}

TEST_F(StageTables, ScriptsAreReadOnDemandAsTheyStand) {
    // Labels for the script's authors are passed over; the guide lines keep their order.
    replace("Trial", R"([{"monsterHitCode": 3, "desc": "first", "task": "task1",
        "monsterGroup": [{"monster": "dl_1", "time": 0, "pos": [[1, 2]], "rep": {"count": 0, "dt": 2},
                          "rate": 100, "enter": 1}],
        "guideGroup": [{"timeBegin": 5, "pos": [0, 1], "monster": "late"},
                       {"timeBegin": 2, "pos": [0, 2], "monster": "early"}]}])");
    // An activation of 1 without a time is refused, though the waves of Warned and Odd load
    // without one. load() still succeeds with this file in place; the error comes when the script
    // is asked for, and it counts waves from 1, so the only wave is [1].
    replace("Untimed", R"([{"activation": 1, "monsterGroup": []}])");
    replace("Warned", R"([{"monsterGroup": [], "guideGroup": []}, {"monsterGroup": []}])");
    replace("Odd", R"([{"activation": 5, "waveKind": 7, "monsterGroup": []}])");
    replace("PathGroupPvp", R"({"odd_path": {"type": 6, "paths": [{"points": [{"coordinate": [1, 0]}]}]}})");
    const Database database = load();

    const db::Wave& wave = database.script("Trial").at(0);
    EXPECT_EQ(wave.guideGroup.at(0).monster, "late");
    // The file says 0, which is read as one appearance.
    EXPECT_EQ(wave.monsterGroup.at(0).rep.count, 1);
    // A plain number in the file becomes a list of one.
    EXPECT_THAT(wave.monsterHitCode, ElementsAre(3));
    // Equal addresses mean that a second call hands out the rows already held, so a reference such
    // as wave stays good when the script is asked for again.
    EXPECT_EQ(&wave, &database.script("Trial").at(0));
    // An empty guide group is still a guide group.
    EXPECT_TRUE(wave.hasGuideGroup);
    EXPECT_TRUE(database.script("Warned").at(0).hasGuideGroup);
    // Neither wave of this script has guide lines, so the flag has to follow the presence of the
    // key. The size of the vector could not tell the two apart.
    EXPECT_FALSE(database.script("Warned").at(1).hasGuideGroup);
    EXPECT_THAT([&] { database.script("Untimed"); }, ThrowsMessage<Error>(HasSubstr("db/Untimed.json: [1].time")));
    EXPECT_THAT([&] { database.script("Nowhere"); }, ThrowsMessage<Error>(HasSubstr("db/Nowhere.json")));

    // Values the rules give no meaning load, and mean nothing.
    const db::Wave& odd = database.script("Odd").at(0);
    // The two unknown values are treated differently: activation 5 falls back to cleared, while
    // wave kind 7 keeps its number. Code that branches on the kind therefore has to cope with
    // values outside the enumerators.
    EXPECT_EQ(odd.activation, db::Activation::cleared);
    EXPECT_EQ(static_cast<int>(odd.waveKind), 7);
    EXPECT_FALSE(db::isWalked(database.pathGroup.at("odd_path").type));
    // The keyed table and the stage row that lie among the scripts hold no wave.
    for (const char* module : {"TimeLines", "Task50test"}) EXPECT_TRUE(database.script(module).empty()) << module;
}

TEST_F(StageTables, StarConditionsAndDefaultsAreTyped) {
    // The leading number of a star does not settle its kind alone: [1, 1] in stage a is a plain
    // pass, while [1, 25] in stage b, which also differs in type, asks for 25 kills. std::get
    // throws when a star holds another kind than the one named, so each line below checks the kind
    // along with the value.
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
    // [8, 2, 4, 75] reads as waves 2 to 4 within 75 seconds.
    EXPECT_EQ(std::tuple(timed.firstWave, timed.lastWave, timed.seconds), std::tuple(2, 4, 75.0));
    EXPECT_EQ(std::get<db::star::GeneralKills>(a.stars[2]).generalType, 16);
    EXPECT_EQ(std::get<db::star::Kills>(b.stars[0]).count, 25);
    EXPECT_EQ(std::get<db::star::ProtectGeneral>(b.stars[1]).resCode, "liubei_1x_01_res");
    EXPECT_EQ(std::get<db::star::ElementKills>(b.stars[2]).killId, db::kKillByBomb);
    // Row a has neither key, so these are the defaults that the reading fills in.
    EXPECT_EQ(std::pair(a.map, a.sparta), std::pair(std::string("map01"), std::string("spart_11")));
    EXPECT_EQ(b.sparta, "");

    // A type 8 without its time is a general's kills.
    const db::Stage& c = database.taskInfo.at("c");
    // [8, 2, 4] is one number short of the timed form, so it counts as 2 kills for general type 8,
    // just as [8, 12] counts as 12.
    const auto kills = [&](int star) {
        const auto& condition = std::get<db::star::GeneralKills>(c.stars[star]);
        return std::pair(condition.generalType, condition.count);
    };
    EXPECT_EQ(kills(0), std::pair(8, 12));
    EXPECT_EQ(kills(1), std::pair(8, 2));
}

TEST_F(StageTables, HalfAnActionDoesNothing) {
    // One shoot entry that starts three actions. health and healRadius together are enough for a
    // heal, but bullet and call stand without the other values they need, so those two actions
    // stay empty rather than half filled.
    replace("callMonsters", R"({"m": {"resCode": "dl01", "hp": 1, "damage": 0, "limitDamage": 1, "gold": [[1, 2, 30]],
        "attackModule": {"shoot": [{"attackTime": [1], "bullet": "b", "call": "c", "health": 2, "healRadius": 9}]}}})");
    const Database database = load();
    const db::Monster& monster = database.monsters.at("m");
    const db::ShootAttack& attack = monster.attackModule.shoot.at(0);

    EXPECT_TRUE(attack.heal);
    EXPECT_FALSE(attack.shot);
    EXPECT_FALSE(attack.call);
    // Gold can take more than one form, and a list of triples becomes coin drops. The third number
    // of [1, 2, 30] is the value of the coin.
    EXPECT_EQ(std::get<std::vector<db::CoinDrop>>(monster.gold).at(0).value, 30);
}

TEST(StageContent, ReshapedRowsKeepTheirMeaning) {
    const Database& database = testDatabase();

    // Ends the test on a wrong size, because the next line indexes the bands without looking at
    // their number.
    ASSERT_EQ(database.endless->band.size(), 67U);
    // The tenth band belongs at index 9. Its waves fit three to a band: nine bands before it take
    // 27, so it starts at 28.
    EXPECT_THAT(database.endless->band[9].waves, ElementsAre(28, 29, 30)) << "no10 sorts before no2 as text";
    const db::RankReward& tokens = database.pvpArena.at("arena01").rewardRanking3.back();
    EXPECT_EQ(std::tuple(tokens.firstRank, tokens.itemId, tokens.amount), std::tuple(1001, 50001112, 75));
    EXPECT_EQ(database.holder.at("pvp_dl_13_h").temperature->explodeShare, 0.274);
    EXPECT_EQ(database.monsterRes.at("zaw").bossIcon(), "data/icon/monstericon/monster/zaw.png");
    EXPECT_EQ(database.introduceNew.at(0).character.size(), 2U);
    EXPECT_EQ(database.introduceNew.at(3).NPCcode, "");
    // A map may draw on the folder of another, here map08 on that of map05, so the path of a layer
    // cannot be put together from the map's name.
    EXPECT_EQ(database.background("map08").at(0).fn, "data/stage/map05/layer02.png");
}

TEST(StageContent, EveryCampaignStageHasThreeToFiveWavesAndEveryTenthABoss) {
    const Database& database = testDatabase();
    for (int number = 1; number <= 100; ++number) {
        // The format pads to at least two digits and cuts nothing off: task01, task10, task100.
        const db::Stage& stage = database.taskInfo.at(fmt::format("task{:02}", number));
        const db::StageScript& script = database.script(stage.worldcode);
        EXPECT_TRUE(script.size() >= 3 && script.size() <= 5) << stage.code;
        // Looks at the first group of the last wave alone. A boss placed in a later group or an
        // earlier wave would go unnoticed here.
        const bool hasBoss = database.monsters.at(script.back().monsterGroup.at(0).monster).isBoss();
        EXPECT_EQ(hasBoss, number % 10 == 0) << stage.code;
        // Stage 73 plays a script as it was written, without warnings.
        const db::WaveKind warning = number == 73 ? db::WaveKind::none
                                     : hasBoss    ? db::WaveKind::boss
                                                  : db::WaveKind::surge;
        EXPECT_EQ(script.back().waveKind, warning) << stage.code;
    }
}

TEST(StageContent, TheCampaignScriptsAsWrittenClearWaveByWaveWithoutWarningsPickupsOrCards) {
    const Database& database = testDatabase();
    for (const char* name : {"World00", "World73", "World81", "World88", "World91", "World100"}) {
        for (const db::Wave& wave : database.script(name)) {
            EXPECT_EQ(wave.activation, db::Activation::cleared) << name;
            EXPECT_EQ(wave.time, 10) << name;
            EXPECT_EQ(wave.waveKind, db::WaveKind::none) << name;
            EXPECT_TRUE(wave.monsterHitCode.empty() && wave.propCode.empty() && wave.guideGroup.empty() &&
                        wave.breakInto.empty())
                << name;
            for (std::size_t place = 0; place < wave.monsterGroup.size(); ++place) {
                const db::MonsterGroup& group = wave.monsterGroup[place];
                EXPECT_EQ(group.pos.size(), 1u) << name;
                EXPECT_EQ(group.rep.count, 1) << name;
                // Groups are numbered from 1 in the order of the list, so the group at index 0 has
                // the number 1. The elite and activity scripts are held to the same rule.
                EXPECT_EQ(group.no, static_cast<int>(place) + 1) << name;
                EXPECT_EQ(group.route.pathRun, "path_02") << name;
            }
        }
    }
    // World88 lists its groups of about 15 s after the one of 16 s, which they come before.
    const std::vector<db::MonsterGroup>& world88 = database.script("World88").at(0).monsterGroup;
    // Has to hold before the lines below, as indexing a vector with [] does not check the range.
    ASSERT_EQ(world88.size(), 35u);
    EXPECT_EQ(world88[23].time, 16);
    // Times may fall along the list: index 23 is due at 16 s, these later ones before 15.1 s.
    // Whoever walks the groups must not take them as sorted. Index 26 is not covered, and the
    // message adds 1 to give the number counted from 1.
    for (std::size_t place : {24, 25, 27, 28}) EXPECT_LT(world88[place].time, 15.1) << place + 1;
}

/// The elite stages that are played as one family: each the campaign stage of its number, fought again harder.
constexpr int kEliteFamily = 80;

// Goes through the stage row instead of building the script's name, so it follows whatever
// worldcode the row holds. The result refers into the database, which has to outlive it.
const db::StageScript& eliteScript(const Database& database, int number) {
    return database.script(database.taskInfo.at(fmt::format("elitetask{:02}", number)).worldcode);
}

TEST(StageContent, EliteStagesPlayTheirOwnNumbersMonstersInClearingWavesOfSinglePointGroups) {
    const Database& database = testDatabase();
    // The rows of all hundred elite stages are checked for their names and skills, but the scripts
    // only up to kEliteFamily.
    for (int number = 1; number <= 100; ++number) {
        const db::Stage& stage = database.taskInfo.at(fmt::format("elitetask{:02}", number));
        EXPECT_EQ(stage.worldcode, fmt::format("EliteWorld{:02}", number));
        EXPECT_TRUE(database.motherShipSkill.contains(stage.worldcode)) << stage.worldcode;
    }
    for (int number = 1; number <= kEliteFamily; ++number) {
        const db::StageScript& script = eliteScript(database, number);
        // The underscore keeps numbers apart: a monster ending in _11 does not end in _1, so stage
        // 1 cannot pass with the monsters of stage 11.
        const std::string suffix = fmt::format("_{}", number);
        const std::size_t opening = script.at(0).monsterGroup.size();
        // These two are free of the minimum of two waves and nine opening groups. Stage 70, for
        // one, is a single wave of six groups, as the next test spells out.
        const bool setPiece = number == 1 || number == 70;
        EXPECT_TRUE(setPiece || (script.size() >= 2 && opening >= 9)) << number;
        for (std::size_t index = 0; index < script.size(); ++index) {
            const db::Wave& wave = script[index];
            // The third wave of stage 1 is the only one in the family that comes with a warning.
            const bool announced = number == 1 && index == 2;
            EXPECT_EQ(wave.activation, db::Activation::cleared) << number;
            EXPECT_EQ(wave.waveKind, announced ? db::WaveKind::surge : db::WaveKind::none) << number;
            EXPECT_TRUE(wave.guideGroup.empty() && wave.breakInto.empty()) << number;
            for (std::size_t place = 0; place < wave.monsterGroup.size(); ++place) {
                const db::MonsterGroup& group = wave.monsterGroup[place];
                EXPECT_TRUE(group.monster.ends_with(suffix)) << number << " " << group.monster;
                EXPECT_EQ(group.pos.size(), 1u) << number;
                EXPECT_EQ(group.rep.count, 1) << number;
                EXPECT_EQ(group.no, static_cast<int>(place) + 1) << number;
                EXPECT_EQ(group.route.pathRun, "path_02") << number;
            }
        }
    }
}

TEST(StageContent, EliteStagesKeepTheirCardsPickupsAndSetPieces) {
    const Database& database = testDatabase();
    // The card of each stage's first wave; the first stage shows one in each of its first two.
    const std::map<int, int> cards{{5, 6},   {6, 8},   {9, 10},  {11, 12}, {12, 15}, {13, 17},
                                   {15, 21}, {24, 27}, {31, 31}, {37, 39}, {61, 42}};
    for (int number = 1; number <= kEliteFamily; ++number) {
        const db::StageScript& script = eliteScript(database, number);
        for (std::size_t index = 0; index < script.size(); ++index) {
            // Stays empty for a wave without a card, so the comparison also proves that no other
            // wave of the family shows one. The same goes for the pickup below, which belongs to
            // the first waves of stages 4 and 5. Stage 1 has to stay out of the map above, or its
            // entry would overwrite the card of its first wave.
            std::vector<int> card;
            if (number == 1 && index < 2) card = {static_cast<int>(index) + 1};
            if (index == 0 && cards.contains(number)) card = {cards.at(number)};
            EXPECT_EQ(script[index].monsterHitCode, card) << number << " wave " << index + 1;
            const bool pickup = index == 0 && (number == 4 || number == 5);
            EXPECT_EQ(script[index].propCode, pickup ? "skill004" : "") << number;
        }
    }
    // The return type has to be spelled out as a reference. Without it the lambda would return a
    // copy, and the iterators and end() taken from separate calls below would belong to different
    // vectors.
    const auto opening = [&](int number) -> const std::vector<db::MonsterGroup>& {
        return eliteScript(database, number).at(0).monsterGroup;
    };
    EXPECT_EQ(eliteScript(database, 1).size(), 3u);
    EXPECT_EQ(opening(66).size(), 20u);

    // Escorts come in from above the left of the field, one in the lead.
    const std::map<int, std::string> escorts{
        {9, "lvmeng"}, {22, "zhugeliang"}, {25, "ganning"}, {34, "liubei"}, {56, "xunyu"}};
    for (const auto& [number, general] : escorts) {
        // Compares through the monster member, so the search is for a name such as
        // lvmeng_husong_9.
        const auto found = std::ranges::find(opening(number), fmt::format("{}_husong_{}", general, number),
                                             &db::MonsterGroup::monster);
        ASSERT_NE(found, opening(number).end()) << number;
        EXPECT_EQ(found->route.pathEnter, general + "_husong_j_path");
        EXPECT_EQ(found->route.path, general + "_husong_path");
        const Vec2 at = found->pos.at(0);
        // The escort of stage 56 is the exception: it starts at height 672 and at 2 s, where the
        // others start at 924 or higher and at 0.53 s.
        const bool placed = number == 56 ? (at == Vec2{498, 672} && found->time == 2)
                                         : (at.x >= 430 && at.x <= 600 && at.y >= 924 && found->time == 0.53);
        EXPECT_TRUE(placed) << number;
    }
    // One fog rolls in from beyond the top right corner.
    for (int number : {51, 52, 53, 54, 55, 56, 58, 59, 60}) {
        // Stage 57 is missing from the numbers above because its opening holds nothing but dl_57
        // groups, as the check of the streams shows. The pointers stay good because opening()
        // refers into the database.
        std::vector<const db::MonsterGroup*> fogs;
        for (const db::MonsterGroup& group : opening(number))
            if (group.monster.starts_with("miwu_")) fogs.push_back(&group);
        ASSERT_EQ(fogs.size(), 1u) << number;
        EXPECT_EQ(fogs[0]->pos.at(0), (Vec2{1688, 868}));
        EXPECT_EQ(fogs[0]->route.pathEnter, "miwu_j_path");
        EXPECT_TRUE(fogs[0]->time >= 1 && fogs[0]->time <= 4) << number;
    }
    // Two streams of one kind, a group each half second on each.
    for (int number : {57, 74}) {
        const auto& groups = opening(number);
        ASSERT_EQ(groups.size(), 10u) << number;
        for (std::size_t place = 0; place < groups.size(); ++place) {
            EXPECT_EQ(groups[place].monster, fmt::format("dl_{}", number));
            EXPECT_EQ(groups[place].route.path, place % 2 == 0 ? "new_04_path" : "new_05_path");
            // Even places form one stream and odd places the other. place % 2 is the first group
            // of the stream and place / 2, a whole-number division, tells how many came before.
            // Place 5 is thus the third of the odd stream, due 0.5 * 2 = 1 s after place 1.
            EXPECT_DOUBLE_EQ(groups[place].time, groups[place % 2].time + 0.5 * static_cast<double>(place / 2));
            EXPECT_EQ(groups[place].pos, groups[place % 2].pos);
        }
    }
    // The bewitched generals one after another, then the one who holds them.
    const auto& gauntlet = opening(70);
    ASSERT_EQ(eliteScript(database, 70).size(), 1u);
    // Also guards the loop below: it runs over the gauntlet but indexes two arrays of six, so a
    // seventh group would read past their ends.
    ASSERT_EQ(gauntlet.size(), 6u);
    const std::string champions[] = {"zhangfei_5", "huanggai_5", "xunyu_5", "lusu_5", "huaxiong_5", "diaochanfan"};
    // The first five follow each other every 7 s; the last one waits 21 s after the fifth.
    const double times[] = {2, 9, 16, 23, 30, 51};
    for (std::size_t place = 0; place < gauntlet.size(); ++place) {
        EXPECT_EQ(gauntlet[place].monster, champions[place] + "_70");
        EXPECT_EQ(gauntlet[place].route.pathEnter, champions[place] + "_j_path");
        EXPECT_EQ(gauntlet[place].time, times[place]);
        const Vec2 post = place < 5 ? Vec2{1416, 364} : Vec2{1008, 336};
        EXPECT_EQ(gauntlet[place].pos.at(0), post);
    }
    // Openings listed out of time order, where the list order decides among groups due together.
    const auto timesOf = [&](int number, std::size_t count) {
        std::vector<double> first;
        for (std::size_t place = 0; place < count; ++place) first.push_back(opening(number).at(place).time);
        return first;
    };
    // A time may be negative, and two groups may share one.
    EXPECT_EQ(timesOf(41, 3), (std::vector<double>{-0.140431168484837, 0.032, 0.032}));
    // The last three are due at 0.133 s, ahead of the six listed before them.
    EXPECT_EQ(timesOf(67, 9), (std::vector<double>{2, 2, 2, 3.32, 3.32, 3.32, 0.133, 0.133, 0.133}));
    // The empty braces keep the default comparison, and the last argument makes it look at the
    // times.
    EXPECT_FALSE(std::ranges::is_sorted(eliteScript(database, 1).at(2).monsterGroup, {}, &db::MonsterGroup::time));
    // The stage that shares its campaign twin's opening, group for group.
    const auto& twin = database.script("World73").at(0).monsterGroup;
    for (std::size_t place = 0; place < 10; ++place) {
        EXPECT_EQ(opening(73).at(place).monster, twin.at(place).monster);
        EXPECT_EQ(opening(73).at(place).time, twin.at(place).time);
        EXPECT_EQ(opening(73).at(place).pos, twin.at(place).pos);
    }
    // Spawns at the edges of the field, and how far the family reaches.
    EXPECT_EQ(opening(65).at(9).pos.at(0), (Vec2{1610, -196})) << "4 pixels inside the removal bound";
    EXPECT_EQ(opening(72).at(2).pos.at(0).x, 1277.33333);
    // Counts, per stage, the points below the bound, in spite of its name.
    std::map<int, int> lowest;
    // Both start on the wrong side, low at large values and high at zero, so that points replace
    // them. The expected corners all lie past these starting values, so none of them shows through
    // in the result.
    Vec2 low{1280, 720};
    Vec2 high{0, 0};
    for (int number = 1; number <= 80; ++number) {
        for (const db::Wave& wave : eliteScript(database, number)) {
            for (const db::MonsterGroup& group : wave.monsterGroup) {
                for (const Vec2 point : group.pos) {
                    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
                    // The map starts a missing stage at 0 when it is first counted, so stages
                    // without such a point do not appear in it at all. A point at -196 is still
                    // inside and is not counted.
                    if (point.y < -200) ++lowest[number];
                }
            }
        }
    }
    // x and y are tracked apart, so these are the corners of the box around all starting points
    // and need not be points themselves.
    EXPECT_EQ(std::pair(low, high), std::pair(Vec2{430, -308}, Vec2{1722, 952}));
    EXPECT_EQ(lowest, (std::map<int, int>{{11, 1}})) << "one group starts beyond the bound";
}

TEST(StageContent, TheArenaScriptsThatEventsNameHoldRammersAndShootersOfTheirLevel) {
    const Database& database = testDatabase();
    for (int number = 1; number <= 18; ++number) {
        const std::string name = fmt::format("arenaWave{:02}", number);
        // Levels rise by 5 from 13: the second script has 18 and the eighteenth 13 + 5 * 17 = 98.
        const int level = 13 + 5 * (number - 1);
        // The two monsters allowed at this level, each with the path it runs on. A script that
        // uses only one of them would pass too.
        const std::map<std::string, std::string> captured{{fmt::format("pvp_dl_{}", level), "z_zhi_01"},
                                                          {fmt::format("pvp_xfd_{}", level), "s_wen_01"}};
        const db::StageScript& script = database.script(name);
        ASSERT_GE(script.size(), 2u) << name;
        EXPECT_EQ(script[0].monsterGroup.size(), 12u) << name;
        for (const db::Wave& wave : script) {
            EXPECT_EQ(wave.activation, db::Activation::cleared) << name;
            for (const db::MonsterGroup& group : wave.monsterGroup) {
                const auto kind = captured.find(group.monster);
                // An unknown name has to end the test here, because kind is read on the next line
                // and the end of the map must not be.
                ASSERT_NE(kind, captured.end()) << name << " " << group.monster;
                EXPECT_EQ(group.route.pathRun, kind->second) << name;
                EXPECT_EQ(group.route.pathEnter, "guding") << name;
                EXPECT_EQ(group.pos.size(), 1u) << name;
            }
        }
    }
}

TEST(StageContent, ActivityScriptsAreTimedWavesOfSinglePointGroupsPairedByNumber) {
    const Database& database = testDatabase();
    ASSERT_EQ(database.sumActivity.size(), 3u);
    for (const db::ActivitySeries& series : database.sumActivity) {
        for (const db::ActivitySeries::Difficulty& difficulty : series.activeGroup) {
            const db::ActivityStage& row = database.activity.at(difficulty.activity);
            ASSERT_TRUE(row.code.starts_with("activities")) << row.code;
            // Swaps the prefix and keeps the rest, so activities23 leads to WorldActivities23. The
            // assertion above makes sure that the prefix is there to be cut off.
            EXPECT_EQ(row.worldcode, "WorldActivities" + row.code.substr(std::string_view("activities").size()));
            const db::StageScript& script = database.script(row.worldcode);
            for (std::size_t index = 0; index < script.size(); ++index) {
                const db::Wave& wave = script[index];
                // The first wave of this one script is the only activity wave with a warning.
                const bool bossWarning = row.worldcode == "WorldActivities23" && index == 0;
                EXPECT_EQ(wave.activation, db::Activation::timed) << row.worldcode;
                EXPECT_EQ(wave.waveKind, bossWarning ? db::WaveKind::boss : db::WaveKind::none) << row.worldcode;
                EXPECT_TRUE(wave.time >= 2 && wave.time <= 25) << row.worldcode;
                for (std::size_t place = 0; place < wave.monsterGroup.size(); ++place) {
                    const db::MonsterGroup& group = wave.monsterGroup[place];
                    EXPECT_EQ(group.no, static_cast<int>(place) + 1) << row.worldcode;
                    EXPECT_EQ(group.pos.size(), 1u) << row.worldcode;
                    EXPECT_EQ(group.rep.count, 1) << row.worldcode;
                    EXPECT_EQ(group.route.pathRun, "path_02") << row.worldcode;
                }
            }
        }
    }
}

TEST(StageContent, ActivityStagesPayThePlayerWhatTheyPayEachGeneral) {
    const Database& database = testDatabase();
    // These equalities would also hold if every number were read as zero, so two rows are pinned
    // to exact values below.
    for (const db::ActivityStage& row : database.activity) {
        EXPECT_EQ(row.victoryPlayerExp, row.victoryGunsExp) << row.code;
        EXPECT_EQ(row.losePlayerExp, row.loseGunsExp) << row.code;
    }
    using Exp = std::tuple<int, int, int, int>;
    const auto exp = [&](const char* code) {
        const db::ActivityStage& row = database.activity.at(code);
        return Exp{row.victoryPlayerExp, row.victoryGunsExp, row.losePlayerExp, row.loseGunsExp};
    };
    EXPECT_EQ(exp("activities01"), Exp(100, 100, 10, 10));
    EXPECT_EQ(exp("activities02"), Exp(300, 300, 30, 30));
}

}  // namespace
}  // namespace ms
