/*
 * Reads equipment and materials, and the drops, chests and shops that give them out. Fields common
 * to equipment and materials go through one helper, and drop entries become rewards as they are
 * read. Equipment has a load function of its own so that it can run before the rest, since rewards
 * learn from it what kind of item they hold.
 */
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

namespace {

// The parameters have to be called `in` and `row`, as the field macros work on those names.
void readItem(Fields& in, Item& row) {
    needKey(in, "code", row.code);
    DB_NEED(id, name, desc, res, color, star);
    DB_MAY(synthesis, dropId);
}

}  // namespace

DB_TUPLE(MaterialReturn) {
    DB_NEED(code, proportion);
}

DB_ROW(Equip) {
    readItem(in, row);
    DB_NEED(atk, speed, repair, gold, gunPower, shellPower, HP, exp, materialReturn, equipLine, price, max_lv);
    DB_MAY(type, next, cost);
}

DB_ENUM(MaterialType, soul, mothership)

DB_TUPLE(StrengthenCost) {
    DB_NEED(exp, gold);
}

DB_ROW(Material) {
    readItem(in, row);
    DB_NEED(type, limit, price, exp, energy, consumeGold, dropTask);
    DB_MAY(strengThenCost, buy, diamonds);
}

/// [item, count, threshold].
void read(const Value& value, DropOutcome& row) {
    Fields in(value, Value::Kind::list);
    // Item and count stay in locals until both are known, as the reward is built from the pair.
    std::string item;
    int count = 0;
    in.need("item", item);
    in.need("count", count);
    in.need("threshold", row.threshold);
    in.finish();
    row.reward = rewardOf(item, count);
}

DB_ROW(EquipSynthesis) {
    needKey(in, "code", row.code);
    DB_NEED(name, synthesis);
}

DB_ROW(DropGroup) {
    DB_NEED(id, drop);
    DB_MAY(dropShow);
}

DB_ROW(EquipChest) {
    DB_NEED(explain, desc, jhCode, dropGroup);
    DB_MAY(gold, diamonds, freeTime);
}

/// [group, ..., group, stage id].
void read(const Value& value, ForgeDraw& row) {
    const std::size_t count = value.expect(Value::Kind::list).items.size();
    // A single entry would be a stage id with no group before it.
    if (count < 2) throw BadContent("expected drop groups followed by a stage id");
    row.groups.clear();
    forEachItem(value, Value::Kind::list, [&](const Value& item, std::size_t index) {
        // The last entry is the stage id and the others are groups: of three entries, indexes 0
        // and 1 go to `groups`, and 2 + 1 == 3 sends the last to `stageId`.
        index + 1 == count ? read(item, row.stageId) : read(item, row.groups.emplace_back());
    });
}

DB_ROW(ForgeBox) {
    DB_NEED(type, freetime, drop, cost);
    DB_MAY(costd);
}

DB_ROW(ForgeShop) {
    DB_NEED(news, forge);
}

void loadEquipTable(const Loader& loader, Database& database) {
    loader.load("Equip", database.equip);
}

void loadItemTables(const Loader& loader, Database& database) {
    loader.load("Material", database.material);
    loader.load("equipSynthesis", database.equipSynthesis);
    loader.load("drop", database.dropData);
    loader.load("EquipChest", database.equipChest);
    loader.load("EquipShop", database.equipShop);
    loader.load("SwapShop", database.swapShop);
}

}  // namespace ms::db
