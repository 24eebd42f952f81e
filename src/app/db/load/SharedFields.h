#pragma once

// The forms that several topics have in common.

#include <string>
#include <string_view>

#include "app/db/Kinds.h"
#include "app/db/Reward.h"
#include "app/db/Table.h"
#include "app/db/load/Value.h"

namespace ms::db {

struct Equip;

/// While one lives, a reward that names an item is equipment when these rows hold its code, and else a material.
class EquipmentCodes {
public:
    explicit EquipmentCodes(const Table<Equip>& equip);
    ~EquipmentCodes();
    EquipmentCodes(const EquipmentCodes&) = delete;
    EquipmentCodes& operator=(const EquipmentCodes&) = delete;
};

/// So many of "gold", "diamond", "energy", an equipment or a material; throws `BadContent` outside `EquipmentCodes`.
Reward rewardOf(const std::string& item, int count);

class Fields;

/// Reads a field that repeats the row's key, and refuses one that names another row.
void needKey(Fields& in, std::string_view name, const std::string& key);

void read(const Value& value, Seat& field);
void read(const Value& value, SeatKind& field);
void read(const Value& value, Station& field);
/// From [item, count], as `rewardOf` takes them.
void read(const Value& value, Reward& row);
void read(const Value& value, ItemCount& row);
void read(const Value& value, Ingredient& row);

}  // namespace ms::db
