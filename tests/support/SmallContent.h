/*
 * Builds a small database by hand for tests of the rules, together with helpers that put a user in
 * a known state. `content()` is the way in: it adds the generals itself, calls the other builders
 * for items, the ship and the stages, and returns the result by value, so a test may change its
 * own copy. Rows refer to one another by code or id, so a renamed code has to change wherever it
 * is used.
 */
#pragma once

#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/user/User.h"

/// A few rows with round numbers, so that results can be worked out by hand and outlast changes to the real content.
namespace ms::small {

constexpr int kOre = 501;    ///< A mothership material in stacks of 99.
constexpr int kToken = 502;  ///< The generals' star token.

/// Campaign and elite stages count from 1 to 8: two chapters of two groups of two.
constexpr int stage(int number) {
    // The constant is the number before the first stage, so `stage(1)` is one above it.
    return kFirstBattleStage + number;
}
constexpr int elite(int number) {
    return 10010000 + number;
}

// The id is 100 + `type`, so two generals of one type would share an id. In the five plain stat
// lists the second value is double the first, which shows at once which entry a result came from.
inline db::Gun general(const std::string& code, int type, SeatKind favoured) {
    db::Gun row{.code = code, .id = 100 + type, .type = type, .pieces = db::Pieces{kToken, 10}};
    row.atk = {100, 200};
    row.defense = {300, 600};
    row.gunPower = {10, 20};
    row.shellPower = {20, 40};
    row.recovery = {6, 12};
    row.color = {{1, 0}, {2, 0}};
    row.addNature = {{}, {.atk = 10, .defense = 30, .gunPower = 2, .shellPower = 4, .recovery = 3}};
    row.starRadio = {{1, 1, 1, 1, 1, 1}, {2, 1, 3, 4, 5, 6}};
    row.platform = {{favoured, 0.1}, {favoured, 0.2}};
    row.material = {{"token", 20}};
    row.goldMine = {50, 80};
    row.equip = {{"sword1", "sword1", "mail1", "ring1", "boot1"}, {"sword2", "sword2", "mail1", "ring1", "boot1"}};
    // There is one entry here against two sets in `equip`: it lists the five pieces of the first
    // set in the same order, so sword1 appears twice.
    row.advanced = {{{{"sword1", 1, 10}, {"sword1", 1, 10}, {"mail1", 1, 20}, {"ring1", 1, 30}, {"boot1", 1, 40}}}};
    return row;
}

inline void addItems(Database& database) {
    const auto add = [&](const std::string& code, int id, int star, auto fill) {
        db::Equip row{db::Item{.code = code, .id = id, .color = star, .star = star}};
        // An item is a line of its own by default. `fill` runs afterwards, so the two swords can
        // replace this with their shared line.
        row.equipLine = {code};
        fill(row);
        database.equip.put(code, row);
    };
    add("sword1", 1, 1, [](db::Equip& row) {
        row.type = 1;
        row.atk = {10, 11, 12, 13, 14};
        row.equipLine = {"sword1", "sword2"};
        row.next = "sword2";
        // Two sword1 and five ore make the sword2 named in `next`.
        row.cost = {{"sword1", 2}, {"ore", 5}};
    });
    add("sword2", 2, 2, [](db::Equip& row) {
        row.type = 1;
        row.atk = {20};
        row.equipLine = {"sword1", "sword2"};
    });
    add("mail1", 3, 1, [](db::Equip& row) { row.HP = {70}; });
    add("ring1", 4, 1, [](db::Equip& row) { row.gold = {0.25}; });
    add("boot1", 5, 1, [](db::Equip& row) { row.repair = {5}; });
    database.material.put("ore", {{.code = "ore", .id = kOre}, db::MaterialType::mothership, 99});
    database.material.put("token", {{.code = "token", .id = kToken}, db::MaterialType::precious, 99});
}

inline void addShip(Database& database) {
    const std::vector<db::PartLevel> levels{{0, 0}, {100, 2}};
    // The four `all` fields carry the key of the one equipment row put below, so both have to
    // change together.
    db::MotherShip ship{"mother_01", 1, "all", "all", "all", "all"};
    ship.shipHp = {1500, 3000};
    ship.shipHpLv = levels;
    database.motherShip.put(ship.code, ship);
    database.motherShipEquip.put("all", {.shipCon = {0.05}, .hpRec = {30}, .gunPower = {40}, .shellPower = {60}});
    database.shipRemould.push_back({.part = Station::hull, .res = {{{11}, {12}, {13}}}});
}

inline void addStages(Database& database) {
    // The two chapters of two groups are made first, because the loop indexes into them and
    // indexing does not add entries.
    database.tasks = database.eliteTasks = {{{}, {}}, {{}, {}}};
    for (int number = 1; number <= 8; ++number) {
        db::Stage normal{{.code = "task" + std::to_string(number), .id = stage(number)}};
        normal.playerLv = number;
        // `passId` ties an elite stage to the campaign stage of the same number.
        db::Stage hard{{.code = "elite" + std::to_string(number), .id = elite(number), .passId = normal.id}};
        hard.type = db::StageType::elite;
        database.taskInfo.put(normal.code, normal);
        database.taskInfo.put(hard.code, hard);
        // Four stages fill a chapter and two fill a group: number 7 gives 6 / 4 = 1 and 6 / 2 % 2
        // = 1, the second group of the second chapter, while number 3 gives 0 and 1.
        database.tasks[(number - 1) / 4][(number - 1) / 2 % 2].list.push_back(normal.code);
        database.eliteTasks[(number - 1) / 4][(number - 1) / 2 % 2].list.push_back(hard.code);
    }
}

inline Database content() {
    Database database;
    database.guns.put("zhangfei_101_1", general("zhangfei_101_1", 12, SeatKind::mainGeneral));
    database.guns.put("guanyu_101_1", general("guanyu_101_1", 11, SeatKind::machineGun));
    database.gunSkill.put(301201, {.id = 301201, .star = {1, 1, 2}, .lvPiece = {1, 2}});
    database.gunSkill.put(301202, {.id = 301202, .star = {2}});
    addItems(database);
    addShip(database);
    addStages(database);
    database.defenCoeff = std::make_shared<db::DefenCoeff>(db::DefenCoeff{15, 10});
    database.globle = std::make_shared<db::Globle>(db::Globle{.nextGas = 6, .initialGas = 60, .upgradeGas = 30});
    database.playData = std::make_shared<db::PlayData>(db::PlayData{{0, 5, 10, 15}, {60, 62, 63, 64}});
    return database;
}

/// Adds a talent with one level to the content, and has it learnt.
inline void learn(Database& database, Talents& learnt, auto talent, double value) {
    // The row's id is 1000 + the talent's number, and `learnt` refers to it by that id at level 1.
    // Each call appends to `learnt`, so learning a talent twice lists it twice.
    const int number = static_cast<int>(talent);
    database.talent.put(std::to_string(number), {.id = 1000 + number, .talent = number, .acton = {value}});
    learnt.push_back({1000 + number, 1});
}

inline void clearStages(User& user, int count) {
    // Clears stages 1 to `count` with two of the three stars, the middle one missing. A stage
    // already in the record is overwritten.
    for (int number = 1; number <= count; ++number)
        user.task[stage(number)] = {.id = stage(number), .star = {true, false, true}};
}

inline std::vector<int> stackSizes(const User& user) {
    // One number per stack, in the order held: 120 pieces kept as 99 and 21 give {99, 21}, not
    // 120.
    std::vector<int> sizes;
    for (const MaterialStack& stack : user.material) sizes.push_back(stack.materialNum);
    return sizes;
}

}  // namespace ms::small
