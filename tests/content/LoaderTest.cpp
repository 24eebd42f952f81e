/*
 * Feeds small replacement tables to the loader and checks the rows that come out or the message of
 * the error. Loading::loadWith() puts one file in front of the real content, so the other tables
 * are still read from there, and reads them without resolving references between rows. That lets a
 * test use names such as "r" or "m" that no other table knows. The two Table tests at the end need
 * no files and exercise the row container directly.
 */
#include <gmock/gmock.h>

#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/ShopRows.h"
#include "app/db/TextRows.h"
#include "app/db/load/Loader.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

/// The real content with single files replaced, read without the check of references.
class Loading : public testing::Test {
protected:
    // Takes the table's file name without folder or extension. The database is read completely
    // before the temporary folder goes out of scope, and is returned by value.
    Database loadWith(const std::string& name, std::string_view json) {
        const TemporaryDir patch;
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a Database.
        EXPECT_TRUE(writeFile(patch.path() / "db" / (name + ".json"), json));
        Files files(defaultResourceDir(), {});
        // The patch folder must come first in the search, or the real file of the same name would
        // be read.
        files.prependSearchPath(patch.path());
        // Database::load() would also check the references and stop at the made-up names.
        return db::readTables(files);
    }
};

// Each case breaks one rule of the format. The error has to open with the file, then give the
// place as row key, field and list position.
TEST_F(Loading, NamesTheFileAndThePlaceOfAFault) {
    struct Case {
        const char* file;
        const char* json;
        const char* message;
    };
    // Positions count from 1: in "arg": [1, "2"] the second entry is at fault, so the message says
    // a.arg[2]. A number can fail in two ways: 1.5 is not whole, and 1e12 is whole but does not
    // fit the integer range. A key that occurs twice, or a field nobody knows, is an error and is
    // not skipped.
    const Case cases[] = {
        {"GunsRes", "{\n\"a\": {,}}", "line 2"},
        {"GunsRes", "", "unexpected end of input"},
        {"GunsRes", "[]", "expected a record, found a list"},
        {"HeroAttr", R"({"a": {"attr": "", "name": ""}})", "a.desc: missing"},
        {"HeroAttr", R"({"a": {"attr": "", "desc": "", "name": "", "nmae": ""}})", "a.nmae: unknown field"},
        {"HeroAttr", R"({"a": {"attr": "", "desc": "", "name": ""}, "a": {}})", "a: this key occurs twice"},
        {"Skills", R"({"a": {"name": "", "desc": "", "type": 1, "arg": [1, "2"]}})", "a.arg[2]: expected a number"},
        {"Skills", R"({"a": {"name": "", "desc": "", "type": 1.5}})", "a.type: expected a whole number"},
        {"Skills", R"({"a": {"name": "", "desc": "", "type": 1e12}})", "a.type: expected -2147483648 to"},
        {"gunSkill", R"({"30x": {}})", "30x: expected a whole number as the key"},
        {"Bullets", R"({"a": {"res": "r", "type": "pao"}})", "a.type: unknown keyword \"pao\""},
        {"evolution", R"([{"part": 8}])", "[1].part: expected 1 to 7, found 8"},
        {"equipSynthesis", R"({"a": {"code": "b", "name": "", "synthesis": []}})",
         "a.code: is \"b\", not the row's key"},
        {"Material", R"({"a": {"code": "a", "id": 1, "name": "", "desc": "", "res": "", "color": 1, "star": 1,
            "type": 4}})",
         "a.type: expected 1 to 3, found 4"},
        {"evolution", R"([{"part": 2, "ship": 1, "name": ["a"]}])", "[1].name: expected 3 entries, found 1"},
    };
    for (const Case& each : cases) {
        // ThrowsMessage calls the lambda itself, so the load must not run before the matcher does.
        EXPECT_THAT([&] { loadWith(each.file, each.json); },
                    ThrowsMessage<Error>(
                        testing::AllOf(StartsWith(fmt::format("db/{}.json: ", each.file)), HasSubstr(each.message))));
    }
    // Nesting this deep must end in an ordinary error from a depth limit; plain recursion could
    // exhaust the stack.
    EXPECT_THAT([&] { loadWith("Guns", std::string(100000, '[')); }, ThrowsMessage<Error>(HasSubstr("too deeply")));
}

TEST_F(Loading, StopsAtAMissingFile) {
    const TemporaryDir empty;
    // With an empty folder as the only place to look, the first table asked for is already
    // missing. The message is matched from ".json" on, so the test does not depend on which table
    // is read first.
    EXPECT_THAT([&] { Database::load(Files(empty.path(), {})); },
                ThrowsMessage<Error>(HasSubstr(".json: the file is missing")));
}

TEST_F(Loading, ReadsEachFormOfABulletsSettings) {
    // Both fields come in more than one form: buff is a single name or a list of names, and
    // Special is a record or a list of records.
    const Database database = loadWith("Bullets", R"({
        "plain": {"res": "r", "buff": "one", "Special": {}},
        "pierce": {"res": "r", "type": "chuantou", "buff": ["a", "b"], "Special": {"dis": 300, "speed": 900}},
        "call": {"res": "r", "type": "zhaohuan_m", "Special": [{"monsterCode": "m", "pathgroup": "p"}]}})");

    const db::BulletRow& plain = database.bullets.at("plain");
    // The JSON gives no code and no type: the code comes from the row's key, and the type falls
    // back to jichu.
    EXPECT_EQ(plain.code, "plain");
    EXPECT_EQ(plain.type, db::BulletKind::jichu);
    EXPECT_THAT(plain.buff, ElementsAre("one"));
    EXPECT_THAT(database.bullets.at("pierce").buff, ElementsAre("a", "b"));
    // value() throws when the setting is absent, so this also proves that a chuantou bullet gets
    // its through settings filled in.
    EXPECT_EQ(database.bullets.at("pierce").special.through.value().dis, 300);
    EXPECT_EQ(database.bullets.at("call").special.units.at(0).pathGroup, "p");
}

TEST_F(Loading, ARewardTakesItsKindFromItsItem) {
    // An entry is code, count, threshold, and says nothing about the kind. That follows from the
    // code: dao_w_1 is equipment, wj_01 a material, and gold a currency without an item row.
    const auto drops =
        loadWith("drop", R"({"g": {"id": 1, "drop": [["dao_w_1", 1, 10], ["wj_01", 50, 20], ["gold", 9, 30]]}})");
    const auto& drop = drops.dropData.at("g").drop;
    EXPECT_EQ(drop.at(0).reward, Reward::equipment("dao_w_1", 1));
    EXPECT_EQ(drop.at(1).reward, Reward::material("wj_01", 50));
    EXPECT_EQ(std::pair(drop.at(2).reward, drop.at(2).threshold), std::pair(Reward::gold(9), 30));

    // Here the first number picks the kind: 2 is followed by a bare amount of diamonds, 4 and 5 by
    // a pair of code and count.
    const auto days = loadWith("dayCheck", R"([
        {"dayCheckID": 1, "dayCheckDate": [1, 1], "dayReward": [2, 5]},
        {"dayCheckID": 2, "dayCheckDate": [1, 2], "dayReward": [4, ["wj_01", 50]]},
        {"dayCheckID": 3, "dayCheckDate": [1, 3], "dayReward": [5, ["dao_w_2", 1]]}])");
    EXPECT_EQ(days.dayCheck.at(0).dayReward, Reward::diamond(5));
    EXPECT_EQ(days.dayCheck.at(1).dayReward, Reward::material("wj_01", 50));
    EXPECT_EQ(days.dayCheck.at(2).dayReward, Reward::equipment("dao_w_2", 1));

    const auto slots = loadWith("rechargeFirst", R"([
        {"code": "a", "id": 1, "place": 1, "rewardGoodsCode": ["jl_guanyu"]},
        {"code": "b", "id": 2, "place": 2, "rewardEnergy": 30}])");
    EXPECT_EQ(slots.rechargeGift.at(0).reward, Reward::material("jl_guanyu", 1)) << "a count of 1 may go unsaid";
    EXPECT_EQ(slots.rechargeGift.at(1).reward, Reward::energy(30));
    // A row has room for one reward, so two filled fields are refused; neither is silently
    // dropped.
    EXPECT_THAT(
        [&] {
            loadWith("rechargeFirst", R"([{"code": "a", "id": 1, "place": 1, "rewardGold": 1, "rewardDiamond": 1}])");
        },
        ThrowsMessage<Error>(HasSubstr("[1]: gives 2 rewards instead of one")));
}

TEST_F(Loading, ReadsTheFormsThatTablesTakeTheirRowsIn) {
    // This table is a list in the file but a single record in the database, so it must hold
    // exactly one row; the empty list below is an error.
    const auto first = loadWith("fristworld", R"([{"taskID": 7, "motherCode": "m", "hpLv": 1, "batteryLv": 1,
        "conLv": 1, "gunLv": 1, "repairLv": 1, "gunCode": ["a", "b", "c", "d", "e"], "lv": [1, 1, 1, 1, 1],
        "gradeIndex": [1, 1, 1, 1, 1], "star": [1, 1, 1, 1, 1], "place": [1, 2, 3, 4, 5],
        "gunskillId": [1, 2, 3, 4, 5], "gunskillLv": [3, 3, 3, 3, 3]}])");
    EXPECT_EQ(first.initialTask->taskID, 7);
    EXPECT_THAT([&] { loadWith("fristworld", "[]"); }, ThrowsMessage<Error>(HasSubstr("holds 0 rows instead of one")));

    // Unlike a key repeated within a JSON record, a code repeated in this list is accepted.
    const auto carnival = loadWith("carnival", R"([
        {"code": "a", "name": "first", "des": "", "type": 1, "carnivalNum": [1], "reward": [], "day": 1, "duration": 24},
        {"code": "a", "name": "second", "des": "", "type": 1, "carnivalNum": [1], "reward": [], "day": 1, "duration": 24}])");
    EXPECT_EQ(carnival.carnival.at("a").name, "first") << "the first row with a code is the one found";

    // The condition is text with a stage id and, after a comma, an optional wave: "10000000,2"
    // gives wave 2, and "10000005" leaves the wave unset, which is not the same as wave 0.
    const auto steps = loadWith("NewbieCfg", R"([
        {"code": 1, "trigger_Scene": "Stage", "trigger_type": 1, "type": 4, "trigger_Conditions": "10000000,2"},
        {"code": 2, "trigger_Scene": "Main", "trigger_type": 0, "type": 4, "trigger_Conditions": "10000005"}])");
    EXPECT_EQ(steps.newbieCfg.at(0).trigger_Conditions->wave, 2);
    EXPECT_EQ(steps.newbieCfg.at(1).trigger_Conditions->stageId, 10000005);
    EXPECT_FALSE(steps.newbieCfg.at(1).trigger_Conditions->wave);
    EXPECT_THAT(
        [&] {
            loadWith("NewbieCfg", R"([{"code": 1, "trigger_Scene": "", "trigger_type": 1, "type": 4,
        "trigger_Conditions": "1,x"}])");
        },
        ThrowsMessage<Error>(HasSubstr("[1].trigger_Conditions: expected a stage id and a wave")));

    const auto stories = loadWith("story", R"({"1": {"type": 1, "trigger_Conditions": [1, 1, 1],
        "talk": [["nil", "nil", "a line"], ["关羽", "hero/guanyu_b.png", "another", 1]]}})");
    EXPECT_EQ(stories.storyData.at(1).id, 1) << "a row keyed by a number has it as its id";
    const auto& talk = stories.storyData.at(1).talk;
    // The word "nil" in the file stands for no speaker and no portrait, and must not reach the
    // screen as text.
    EXPECT_EQ(std::pair(talk.at(0).speaker, talk.at(0).portrait), std::pair(std::string(), std::string()));
    EXPECT_EQ(talk.at(1).portrait, "hero/guanyu_b.png");

    // The file wraps the path in a list, while the row holds it as a plain string.
    EXPECT_EQ(loadWith("Bullet_Res", R"({"r": {"res": ["a.png"]}})").bulletRes.at("r").res, "a.png");

    const auto swap = loadWith("SwapShop", R"({"news": [], "forge": [{"type": 1, "freetime": 0, "cost": [50],
        "drop": [["zb_1", "zb_2", 10000010]]}]})");
    // Strings and numbers share one list in the file and are sorted by type: names go to groups,
    // the number becomes the stage id.
    const db::ForgeDraw& draw = swap.swapShop->forge.at(0).drop.at(0);
    EXPECT_THAT(draw.groups, ElementsAre("zb_1", "zb_2"));
    EXPECT_EQ(draw.stageId, 10000010);
}

// A merged row with a known key replaces the old one but keeps its place, and a new key goes to
// the end. So z, a merged with m, z reads "zam", and z now has 5 stars. The find methods return
// null for an unknown row, where at() throws.
TEST(Table, KeepsFileOrderAndLetsAMergedRowWin) {
    db::Table<db::Gun> first;
    first.put("z", {.code = "z", .id = 1, .star = 1});
    first.put("a", {.code = "a", .id = 2});
    db::Table<db::Gun> second;
    second.put("m", {.code = "m", .id = 3});
    second.put("z", {.code = "z", .id = 1, .star = 5});
    first.merge(second);

    std::string order;
    for (const db::Gun& gun : first) order += gun.code;
    EXPECT_EQ(order, "zam");
    EXPECT_EQ(first.atId(1).star, 5);
    EXPECT_EQ(first.find("b"), nullptr);
    EXPECT_EQ(first.findById(4), nullptr);
    EXPECT_THROW(first.at("b"), Error);
}

// Rows are reachable by key and by id, so putting a row under an existing key must also drop its
// old id. Otherwise id 1 would still lead to a row that now has id 7.
TEST(Table, AReplacingRowWithAnotherIdIsNoLongerFoundByTheOldOne) {
    db::Table<db::Gun> table;
    table.put("z", {.code = "z", .id = 1});
    table.put("z", {.code = "z", .id = 7, .star = 2});

    EXPECT_EQ(table.findById(1), nullptr);
    EXPECT_EQ(table.atId(7).star, 2);
    EXPECT_EQ(table.size(), 1u);
}

}  // namespace
}  // namespace ms
