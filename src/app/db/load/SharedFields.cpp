#include "app/db/load/Reader.h"

namespace ms::db {

DB_ENUM(Seat, mainGeneral, repair)
DB_ENUM(SeatKind, control, mainGeneral)
DB_ENUM(Station, mainGeneral, sparta)

void read(const Value& value, RewardKind& kind) {
    const int position =
        readName(value, {"gold", "diamond", "material", "equipment", "energy", "playerExp", "collide"});
    kind = static_cast<RewardKind>(static_cast<int>(RewardKind::gold) + position);
}

DB_TUPLE(Reward) {
    DB_NEED(kind, count);
    if (row.isItem()) {
        DB_NEED(code);
    }
}

DB_TUPLE(ItemCount) {
    DB_NEED(code);
    DB_MAY(count);
}

DB_TUPLE(Ingredient) {
    DB_NEED(code, count, gold);
}

}  // namespace ms::db
