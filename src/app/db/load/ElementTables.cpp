/*
 * Reads the holder and buff tables. A holder is put together from up to four optional parts, each
 * with required fields of its own, while a buff carries a single amount whose field name follows
 * from its type.
 */
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ROW(TemperaturePart) {
    DB_NEED(positiveLimit, negativeLimit, DamTime, negativeDamTime, decay, positiveDecay, negativeDecay, frozen);
    DB_MAY(insulation);
    std::array<double, 2> fireExplode{};
    in.need("fireExplode", fireExplode);
    row.explodeRadius = fireExplode[0];
    row.explodeShare = fireExplode[1];
}

DB_ROW(ArmorBreakPart) {
    DB_NEED(limit, decayNum, decay, limitTime);
    DB_MAY(hardness);
}

DB_ROW(RagePart) {
    DB_NEED(limit, decayNum, decay);
}

DB_ROW(ChargePart) {
    DB_NEED(resistance, discharge, radius);
}

DB_ROW(Holder) {
    DB_MAY(temperature, armorBreak, rage, cap);
}

DB_ENUM(BuffType, temper, voltage)

DB_ROW(Buff) {
    constexpr std::array kAmountFields{"temper", "armorBreak", "rage", "voltage"};
    DB_NEED(type);
    // The type picks the field, so it is read first and must lie in 1 to 4: type 2 gives index 1
    // and reads `armorBreak`.
    in.need(kAmountFields[static_cast<int>(row.type) - 1], row.amount);
}

void loadElementTables(const Loader& loader, Database& database) {
    loader.load("holder", database.holder);
    loader.load("buff", database.buff);
}

}  // namespace ms::db
