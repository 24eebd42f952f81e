/*
 * Damages one spot of the content per case and checks that the matching check function names the
 * file, row and field at fault. The helpers at the top build Damage functions: inScript() and
 * inStage() do the editing, and the others narrow them to one wave group or to the star
 * conditions. faultsAfter() takes a check and a Damage and gives back the faults as text. The last
 * test builds odd monsters to probe a single rule, that every monster must be able to die or
 * leave.
 */
#include "app/db/MissionRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "content/Breaking.h"

namespace ms {
namespace {

using Damage = std::function<void(Database&)>;
using testing::Contains;
using testing::HasSubstr;

// Only builds the damage; nothing changes until the returned function is called with a database.
// Name and change are captured by value, since they must outlive this call.
Damage inScript(std::string name, std::function<void(db::StageScript&)> change) {
    return [=](Database& database) {
        db::StageScript script = database.script(name);
        change(script);
        // The script is moved but the name is not, so the same Damage can be applied more than
        // once.
        database.scripts.put(name, std::move(script));
    };
}

// World01 is the script that stage task01 plays, so faults of the script and faults of the stage
// that depend on it can both be provoked through it.
Damage inFirstGroup(std::function<void(db::MonsterGroup&)> change) {
    return inScript("World01", [=](db::StageScript& script) { change(script[0].monsterGroup[0]); });
}

Damage inStage(std::function<void(db::Stage&)> change) {
    return [=](Database& database) { changeRow(database.taskInfo, "task01", change); };
}

// Replaces the second condition, index 1, which the faults call star2. The other two stay as the
// content has them.
Damage withStar(db::StarCondition star) {
    return inStage([=](db::Stage& stage) { stage.stars[1] = star; });
}

// Sets all three conditions at once, for the faults that come from comparing one star with the
// star before it.
Damage withStars(std::array<db::StarCondition, 3> stars) {
    return inStage([=](db::Stage& stage) { stage.stars = stars; });
}

TEST(StageChecks, NameTheFileRowAndFieldOfEachFault) {
    struct Case {
        Check check;
        Damage damage;
        const char* fault;
    };
    // Most cases use this check, so it gets a short name here; the others name theirs in full.
    const Check stages = check::checkStages;
    // Edits count from 0 and most faults from 1: tasks[1][2] is reported as 2.3.list, and a
    // limitDrop wave of 3 as wave 4. The waves in ClearInTime already count from 1. Each star has
    // to ask for more than the one before: 25 kills after 25 kills is a fault, and so is surviving
    // 5 s after a plain pass. A group's number must be unique across the waves of its script,
    // hence "already belongs to 1".
    const Case cases[] = {
        {stages, inStage([](auto& stage) { stage.worldcode = "Lost"; }), "Task: task01.worldcode: db/Lost.json"},
        {stages, inStage([](auto& stage) { stage.map = "lost"; }), "Task: task01.map: data/stage/lost/cfg.json"},
        {stages, inStage([](auto& stage) { stage.id = 10000000; }), "task01.id: 10000000 already belongs to task00"},
        {stages, [](Database& db) { db.tasks[1][2].list.pop_back(); }, "TotalTask: 2.3.list: has 9 entries"},
        {stages, [](Database& db) { db.introduceNew[0].order = 99; }, "IntroduceNew: 1.order: is 99"},
        {stages, inStage([](auto& stage) { stage.id = 10000150; }),
         "Task: task01.id: is out of the chapters' order, where it is stage 1"},

        {stages, inScript("World01", [](auto& script) { script.clear(); }), "task01.worldcode: World01 has no waves"},
        {stages, inScript("World01", [](auto& script) { script[1].monsterGroup.clear(); }),
         "World01: 2.monsterGroup: is empty"},
        {stages, inFirstGroup([](auto& group) { group.pos[0].x = 1790; }), "lies outside the live area"},
        {stages, inFirstGroup([](auto& group) { group.pos[0].y = -308; }), "lies outside the live area"},

        {stages, inStage([](auto& stage) { stage.limitDrop[0].wave = 3; }), "limitDrop: the script has no wave 4"},
        {stages, withStar(db::star::Kills{500}), "Task: task01.star2: asks for 500 kills"},
        {stages, withStar(db::star::DefeatBoss{}), "star2: the script has no boss"},
        {stages, withStar(db::star::ProtectFriends{1}), "star2: is lost with 1 of 0 friendly units"},
        {stages, withStar(db::star::ClearInTime{1, 4, 99}), "star2: the script has no waves 1 to 4"},
        {stages, withStar(db::star::ClearInTime{1, 3, 5}), "star2: allows 5 s"},
        {stages, withStar(db::star::Survive{300}), "star2: asks for 300 s"},
        {stages, withStar(db::star::ElementKills{db::kKillByBomb, 1}), "star2: the script has no bomb"},
        {stages, withStar(db::star::GeneralKills{99, 1}), "star2: no general has the type 99"},
        {stages, withStars({db::star::Pass{}, db::star::Pass{}, db::star::Kills{10}}),
         "task01.star2: asks for no more than star1"},
        {stages, withStars({db::star::Pass{}, db::star::Survive{5}, db::star::Kills{10}}),
         "task01.star2: asks for no more than star1"},
        {stages, withStars({db::star::Pass{}, db::star::Kills{25}, db::star::Kills{25}}),
         "task01.star3: asks for no more than star2"},
        // Scripts that no row names are checked as well, since a row may name any of them.
        {stages, inScript("World81", [](auto& script) { script[0].monsterGroup[0].pos[0].x = 1790; }),
         "World81: 1.monsterGroup[1].pos: (1790, 420) lies outside the live area"},
        {check::checkModes, inScript("arenaWave19", [](auto& script) { script[0].monsterGroup[0].pos.clear(); }),
         "arenaWave19: 1.monsterGroup[1].pos: is empty"},

        {check::checkExperience,
         [](Database& db) { changeRow(db.taskInfo, "task20", [](auto& row) { row.victoryPlayerExp *= 8; }); },
         "Task: task20.victoryPlayerExp: "},

        {check::checkMonsters,
         [](Database& db) { changeRow(db.monsterRes, "dl01", [](auto& row) { row.res = "monster/lost.xml"; }); },
         "monstersRes: dl01.res: no resource actor/monster/lost.xml"},
        {check::checkMonsters,
         [](Database& db) { changeRow(db.pathGroup, "guding", [](auto& row) { row.paths[0].points.clear(); }); },
         "PathGroupPvp: guding.paths.points: is empty"},

        {check::checkModes, inScript("arenaWave02", [](auto& script) { script[1].monsterGroup[0].no = 1; }),
         "arenaWave02: 2.monsterGroup.no: 1 already belongs to 1"},
        {check::checkModes, inScript("arenaWave19", [](auto& script) { script[1].monsterGroup[0].no = 13; }),
         "arenaWave19: 2.monsterGroup.no: 13 already belongs to 1"},
    };
    // A damage can cause further faults besides the expected one, so the list is searched and not
    // compared whole.
    for (const Case& each : cases) EXPECT_THAT(faultsAfter(each.check, each.damage), Contains(HasSubstr(each.fault)));
}

// An activity win lifts a newcomer several levels by design; the campaign's wins fit the level table.
TEST(StageChecks, HoldOnlyCampaignWinsToTheLevelTable) {
    // The empty damage runs the check on the content as it stands. It complements the case above
    // in which eight times the experience for task20 must be reported.
    EXPECT_THAT(faultsAfter(check::checkExperience, [](Database&) {}), testing::IsEmpty());
}

// A wave that waits for a monster nobody can remove would never end. Each case gives one monster
// and one route, and says whether the pair must be reported.
TEST(StageChecks, FindAMonsterThatHoldsItsWaveForEver) {
    struct Case {
        const char* why;
        db::Monster monster;
        db::Route route;
        bool isStuck;
    };
    // The two routes differ only in the first path, the one that brings the monster into view.
    // Without it the monster stays where it was placed and cannot be shot.
    const db::Route hovering{"xfd_j_path", "xfd_path", "path_02"};
    const db::Route outOfSight{"", "xfd_path", "path_02"};
    // A ratio of 0 means no damage gets through. Such a monster must leave by itself, either by
    // flying through or after its time, and the latter needs a third path: the same time of 9 is
    // fine with path_02 and stuck without it. A deadTime ends a monster at full ratio, but not one
    // at 0.5, which survives it.
    const Case cases[] = {
        {"can be shot", {.ratio = 1}, hovering, false},
        {"unhurtable", {.ratio = 0}, hovering, true},
        {"beyond the edge", {.ratio = 1}, outOfSight, true},
        {"flies through", {.ratio = 0}, {"dl_j_path", "dl_path", ""}, false},
        {"leaves in time", {.ratio = 0, .time = 9}, hovering, false},
        {"has no way out", {.ratio = 0, .time = 9}, {"xfd_j_path", "xfd_path", ""}, true},
        {"expires", {.ratio = 1, .deadTime = 9}, outOfSight, false},
        {"survives its lifetime", {.ratio = 0.5, .deadTime = 9}, outOfSight, true},
    };
    for (const Case& each : cases) {
        const auto faults = faultsAfter(check::checkStages, [&](Database& database) {
            // The monster gets a row of its own, so the real ones keep their values.
            database.monsters.put("odd", each.monster);
            // inFirstGroup() returns a Damage that is called at once with the same database, so
            // the new monster and the group that uses it end up in one copy.
            inFirstGroup([&](auto& group) {
                // Assigning a whole group resets the fields not named here, so nothing of the
                // original group can affect the result.
                group = {.monster = "odd", .pos = {{1350, 300}}, .route = each.route};
            })(database);
        });
        // Value() turns the match into a bool, so one line covers both outcomes: the fault must
        // appear for stuck monsters and be absent for the others.
        EXPECT_EQ(testing::Value(faults, Contains(HasSubstr("odd can neither die nor leave"))), each.isStuck)
            << each.why;
    }
}

}  // namespace
}  // namespace ms
