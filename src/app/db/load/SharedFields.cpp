/*
 * Reads the small forms that several tables share and decides what kind of reward a code stands
 * for. `EquipmentCodes` lends a table to the current thread for as long as it lives, and
 * `rewardOf` looks item codes up there. The three currencies are settled before that lookup, so
 * they need no table.
 */
#include <fmt/format.h>

#include "app/db/ItemRows.h"
#include "app/db/load/Reader.h"

namespace ms::db {
namespace {

// Borrowed, so the table must outlive its guard. A guard's end leaves null here, not the table of
// an earlier guard.
thread_local const Table<Equip>* equipmentCodes = nullptr;

}  // namespace

EquipmentCodes::EquipmentCodes(const Table<Equip>& equip) {
    equipmentCodes = &equip;
}

EquipmentCodes::~EquipmentCodes() {
    equipmentCodes = nullptr;
}

Reward rewardOf(const std::string& item, int count) {
    if (item == "gold") return Reward::gold(count);
    if (item == "diamond") return Reward::diamond(count);
    if (item == "energy") return Reward::energy(count);
    if (!equipmentCodes) throw BadContent("an item is read before the equipment");
    return equipmentCodes->contains(item) ? Reward::equipment(item, count) : Reward::material(item, count);
}

void needKey(Fields& in, std::string_view name, const std::string& key) {
    std::string repeated;
    in.need(name, repeated);
    if (repeated == key) return;
    BadContent fault(fmt::format("is \"{}\", not the row's key", repeated));
    // `need` has already returned, so its handler cannot add the field's name to this fault.
    fault.within(name);
    throw fault;
}

DB_ENUM(Seat, mainGeneral, repair)
DB_ENUM(SeatKind, control, mainGeneral)
DB_ENUM(Station, mainGeneral, sparta)

void read(const Value& value, Reward& row) {
    Fields in(value, Value::Kind::list);
    std::string item;
    in.need("item", item);
    in.need("count", row.count);
    in.finish();
    row = rewardOf(item, row.count);
}

DB_TUPLE(ItemCount) {
    DB_NEED(code);
    DB_MAY(count);
}

DB_TUPLE(Ingredient) {
    DB_NEED(code, count, gold);
}

}  // namespace ms::db
