#pragma once

// The forms that several topics have in common.

#include "app/db/Kinds.h"
#include "app/db/Reward.h"
#include "app/db/load/Value.h"

namespace ms::db {

void read(const Value& value, Seat& field);
void read(const Value& value, SeatKind& field);
void read(const Value& value, Station& field);
/// From [kind, count] or [kind, count, code], the kind being the name of its enumerator.
void read(const Value& value, Reward& row);
void read(const Value& value, ItemCount& row);
void read(const Value& value, Ingredient& row);

}  // namespace ms::db
