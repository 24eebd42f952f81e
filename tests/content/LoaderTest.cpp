#include <gmock/gmock.h>

#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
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
    Database loadWith(const std::string& name, std::string_view json) {
        const TemporaryDir patch;
        EXPECT_TRUE(writeFile(patch.path() / "db" / (name + ".json"), json));
        Files files(defaultResourceDir(), {});
        files.prependSearchPath(patch.path());
        return db::readTables(files);
    }
};

TEST_F(Loading, NamesTheFileAndThePlaceOfAFault) {
    struct Case {
        const char* file;
        const char* json;
        const char* message;
    };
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
        {"evolution", R"([{"part": 2, "ship": 1, "name": ["a"]}])", "[1].name: expected 3 entries, found 1"},
    };
    for (const Case& each : cases) {
        EXPECT_THAT([&] { loadWith(each.file, each.json); },
                    ThrowsMessage<Error>(
                        testing::AllOf(StartsWith(fmt::format("db/{}.json: ", each.file)), HasSubstr(each.message))));
    }
    EXPECT_THAT([&] { loadWith("Guns", std::string(100000, '[')); }, ThrowsMessage<Error>(HasSubstr("too deeply")));
}

TEST_F(Loading, StopsAtAMissingFile) {
    const TemporaryDir empty;
    EXPECT_THAT([&] { Database::load(Files(empty.path(), {})); },
                ThrowsMessage<Error>(HasSubstr(".json: the file is missing")));
}

TEST_F(Loading, ReadsEachFormOfABulletsSettings) {
    const Database database = loadWith("Bullets", R"({
        "plain": {"res": "r", "buff": "one", "Special": {}},
        "pierce": {"res": "r", "type": "chuantou", "buff": ["a", "b"], "Special": {"dis": 300, "speed": 900}},
        "call": {"res": "r", "type": "zhaohuan_m", "Special": [{"monsterCode": "m", "pathgroup": "p"}]}})");

    const db::BulletRow& plain = database.bullets.at("plain");
    EXPECT_EQ(plain.code, "plain");
    EXPECT_EQ(plain.type, db::BulletKind::jichu);
    EXPECT_THAT(plain.buff, ElementsAre("one"));
    EXPECT_THAT(database.bullets.at("pierce").buff, ElementsAre("a", "b"));
    EXPECT_EQ(database.bullets.at("pierce").special.through.value().dis, 300);
    EXPECT_EQ(database.bullets.at("call").special.units.at(0).pathGroup, "p");
}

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
