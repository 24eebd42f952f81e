/*
 * Checks that a name or number in one table that points into another is reported when its target
 * does not exist. brokenAfter() applies one change to a copy of the real content and returns the
 * reports as text. The undamaged content must give no reports, which ties those of the other cases
 * to their damage. The last test takes the route through files and shows that Database::load()
 * refuses such content.
 */
#include <gmock/gmock.h>

#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/References.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "content/Breaking.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// Works on its own copy, so the damage of one case cannot leak into the next or into other tests
// that use testDatabase().
std::vector<std::string> brokenAfter(const std::function<void(Database&)>& damage) {
    Database database = testDatabase();
    damage(database);
    std::vector<std::string> lines;
    for (const db::BrokenReference& broken : db::brokenReferences(database)) lines.push_back(broken.text());
    return lines;
}

TEST(References, TheShippedContentHasNoneBroken) {
    EXPECT_THAT(db::brokenReferences(testDatabase()), IsEmpty());
}

// The expected texts follow one pattern: table, row, field, then the table that lacks the target.
// Rows of lists are named by their position counted from 1, so script[0].monsterGroup[0] is
// reported as 1.monsterGroup[1].
TEST(References, NameTheTableRowAndFieldOfEachBrokenOne) {
    struct Case {
        std::function<void(Database&)> damage;
        const char* fault;
    };
    // Turns a change to a stage into a damage of the whole database, always at task01. The change
    // is captured by value because the inner lambda is called long after this one has returned.
    const auto stage = [](auto change) { return [=](Database& db) { changeRow(db.taskInfo, "task01", change); }; };
    const Case cases[] = {
        {[](Database& db) { changeRow(db.bullets, "guanyu_b_1", [](auto& row) { row.res = "lost"; }); },
         "Bullets: guanyu_b_1.res: Bullet_Res has no row lost"},
        {[](Database& db) { changeRow(db.monsters, "liubei_z01_1", [](auto& row) { row.holder = "lost"; }); },
         "callMonsters: liubei_z01_1.holder: holder has no row lost"},
        {[](Database& db) { changeRow(db.guns, "guanyu_101_1", [](auto& gun) { gun.xskill = "lost"; }); },
         "Guns: guanyu_101_1.xskill: GunsStorage has no row lost"},
        {[](Database& db) { changeRow(db.gunSkill, 301001, [](auto& skill) { skill.replaceBullet = {"lost"}; }); },
         "gunSkill: 301001.replaceBullet: Bullets has no row lost"},
        {stage([](db::Stage& row) { row.worldcode = "lost"; }),
         "Task: task01.worldcode: db/lost.json: the file is missing or cannot be read"},
        {stage([](db::Stage& row) { row.map = "lost"; }),
         "Task: task01.map: data/stage/lost/cfg.json: the file is missing or cannot be read"},
        {stage([](db::Stage& row) { row.drop[0] = {"lost"}; }), "Task: task01.drop: drop has no row lost"},
        {[](Database& db) {
             changeRow(db.tasks2, 10011, [](auto& row) { row.rewardGoodsCode = {{.code = "lost", .count = 1}}; });
         },
         "Mission: 10011.reward: Material has no row lost"},
        {[](Database& db) {
             // The kind of a reward decides which table is searched: equipment is looked up in
             // Equip and a material in Material. That is why the material dao_w_1 further down
             // counts as broken although equipment of that code exists.
             changeRow(db.dropData, "shuguo_jh", [](auto& row) { row.drop[0].reward = Reward::equipment("lost", 1); });
         },
         "drop: shuguo_jh.drop: Equip has no row lost"},
        {[](Database& db) {
             // The shop is held through a pointer to const, so it is copied, changed and put back
             // as a new object. The second slot, index 1, is reported as 2.exchange.
             db::StockedShop shop = *db.goldShop;
             shop.exchange[1][0].code = "lost";
             db.goldShop = std::make_shared<const db::StockedShop>(std::move(shop));
         },
         "goldShop: 2.exchange: drop has no row lost"},
        {[](Database& db) { db.rechargeGift[0].reward = Reward::material("dao_w_1", 1); },
         "rechargeFirst: gift01.reward: Material has no row dao_w_1"},
        {[](Database& db) {
             // Scripts are changed the same way: take a copy, edit it, and put it back under its
             // old name.
             auto script = db.script("World00");
             script[0].monsterGroup[0].monster = "lost";
             db.scripts.put("World00", std::move(script));
         },
         "World00: 1.monsterGroup[1].monster: Monstersnormal has no row lost"},
        {[](Database& db) {
             auto script = db.script("World01");
             script[0].monsterGroup[0].route.pathRun = "lost";
             db.scripts.put("World01", std::move(script));
         },
         "World01: 1.monsterGroup[1].pathRun: PathGroupnormal has no row lost"},
        {[](Database& db) {
             changeRow(db.monsters, "hd_boss01_10", [](auto& row) { row.cancelModule[0].cancelMonster = "lost"; });
         },
         "Monstersactive: hd_boss01_10.cancelModule.cancelMonster: Monstersnormal has no row lost"},
        {[](Database& db) { db.monsterWave.pop_back(); }, ".band.no67: MonsterWave has no wave 201"},
        {[](Database& db) { db.newbieTips[0].trigger_Conditions.wave = 40; },
         "newbietips: 1.trigger_Conditions: World00 has no wave 40"},
        {[](Database& db) {
             // Waves count from 0 in a story's condition, so 40 is reported as wave 41. The tip
             // above counts from 1, and its 40 is reported as 40.
             changeRow(db.storyData, 1, [](auto& row) { row.trigger_Conditions = {10000000, 40, 2}; });
         },
         "story: 1.trigger_Conditions: World00 has no wave 41"},
    };
    // One damage may break several references, so the expected fault only has to be among the
    // reports.
    for (const Case& each : cases) EXPECT_THAT(brokenAfter(each.damage), Contains(HasSubstr(each.fault)));
}

// An empty Bullet_Res table leaves the bullets' resources without a target, far more faults than a
// message should list. The error names some of them and sums up the rest with "more".
TEST(References, ABrokenOneStopsTheLoading) {
    const TemporaryDir patch;
    ASSERT_TRUE(writeFile(patch.path() / "db" / "Bullet_Res.json", "{}"));
    Files files(defaultResourceDir(), {});
    files.prependSearchPath(patch.path());

    EXPECT_THAT([&] { Database::load(files); },
                ThrowsMessage<Error>(AllOf(StartsWith("the content has"), HasSubstr("broken references:\nBullets: "),
                                           HasSubstr(".res: Bullet_Res has no row "), HasSubstr(" more"))));
}

}  // namespace
}  // namespace ms
