/*
 * Checks the mother ship's tables: the ship with its fitted stations, each station's levels, and
 * the skins and icons of its remoulds. Most tests compare parallel lists, where entry n of one
 * belongs to entry n of another, so a shorter list would leave a level without its value. The
 * entry point walks the tables and gives each row its own check; art is tested the same way for
 * ships and remoulds.
 */
#include <algorithm>

#include "app/db/BulletRows.h"
#include "app/db/ShipRows.h"
#include "app/db/StageRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

constexpr std::string_view kArt = "actor/mother/";

void checkArt(const RowCheck& row, std::string_view field, const db::ShipArt& art) {
    for (const auto& path : {art.body, art.lt, art.gun, art.head}) row.resource(field, kArt, path);
    for (const auto& layers : {art.mc, art.repair, art.p}) {
        // These layered pictures are optional; one that is absent is skipped before its halves are
        // read.
        if (!layers) continue;
        row.resource(field, kArt, layers->back);
        row.resource(field, kArt, layers->front);
    }
}

/// The first entry of a level table is a price; the experience rises from the second on.
void checkLevels(const RowCheck& row, std::string_view field, const std::vector<db::PartLevel>& levels,
                 const std::vector<double>& values) {
    // The test for empty must come before `begin() + 1` below, which would step past the end. Two
    // empty lists have equal lengths and pass, which lets a station leave out the tables of other
    // kinds.
    if (!row.length(field, levels, values.size()) || levels.empty()) return;
    // Thresholds of 500, 0, 100, 100 pass: the 500 is not compared, and equal neighbours do not
    // count as falling.
    row.expect(std::ranges::is_sorted(levels.begin() + 1, levels.end(), {}, &db::PartLevel::threshold), field, "falls");
}

void checkShip(const Database& database, const RowCheck& row, const db::MotherShip& ship) {
    // `values` points to the list that marks the kind of station wanted, such as `gunPower` for a
    // machine gun. A station where that list is empty is of another kind.
    const auto hasStation = [&](std::string_view field, const std::string& code, auto values) {
        row.expect(!(database.motherShipEquip.at(code).*values).empty(), field, "{} is another kind of station", code);
    };
    hasStation("equipMachinegun", ship.equipMachinegun, &db::MotherShipEquip::gunPower);
    hasStation("equipBattery", ship.equipBattery, &db::MotherShipEquip::shellPower);
    hasStation("equipCon", ship.equipCon, &db::MotherShipEquip::shipCon);
    hasStation("equipRepair", ship.equipRepair, &db::MotherShipEquip::hpRec);
    checkLevels(row, "shipHpLv", ship.shipHpLv, ship.shipHp);
    checkLevels(row, "spartaLv", ship.spartaLv, ship.spartaAttack);
    // The attack list sets the number of levels; speed and mode need an entry for each.
    row.length("spartaSpeed", ship.spartaSpeed, ship.spartaAttack.size());
    row.length("spartaMode", ship.spartaMode, ship.spartaAttack.size());
    checkArt(row, "res", ship.res);
}

void checkStation(const RowCheck& row, const db::MotherShipEquip& station) {
    checkLevels(row, "conLvGold", station.conLvGold, station.shipCon);
    checkLevels(row, "hpRecGold", station.hpRecGold, station.hpRec);
    checkLevels(row, "gunLvGold", station.gunLvGold, station.gunPower);
    checkLevels(row, "shellLvGold", station.shellLvGold, station.shellPower);
    // The power list is the measure here, so cooldowns and bullets must match it level by level.
    row.length("gunCd", station.gunCd, station.gunPower.size());
    row.length("gunBullet", station.gunBullet, station.gunPower.size());
    row.length("shellCd", station.shellCd, station.shellPower.size());
    row.length("shellBullet", station.shellBullet, station.shellPower.size());
}

void checkRemould(const Database& database, const RowCheck& row, const db::ShipRemould& remould) {
    // Control and hull need two skins at each entry of `res`, other parts one.
    const bool hasTwoSkins = remould.part == Station::control || remould.part == Station::hull;
    for (const auto& skins : remould.res) {
        row.length("res", skins, hasTwoSkins ? 2 : 1);
        for (const int skin : skins) {
            // The skin is a number that leads to a row of `motherRes`, which holds the pictures.
            checkArt(row, "res", database.motherRes.at(skin));
        }
    }
    for (const auto& icon : remould.icon) row.resource("icon", "data/motherUpgrade/", icon);
}

}  // namespace

void checkShips(const Database& database, Report& report) {
    // The endless battle and an expedition stage without its own row take these.
    for (const char* battle : {"Endless", "Pvp01"}) {
        // No ship or station row refers to these keys, so they are tested by name.
        report.row("MotherShipSkill", battle).names("key", std::string(battle), database.motherShipSkill);
    }
    for (const auto& ship : database.motherShip) checkShip(database, report.row("MotherShip", ship.code), ship);
    for (const auto& station : database.motherShipEquip) {
        checkStation(report.row("MotherShipEquip", station.code), station);
    }
    for (const auto& remould : database.shipRemould) {
        // The row is labelled with the part's number, as in "part 2".
        checkRemould(database, report.row("evolution", fmt::format("part {}", static_cast<int>(remould.part))),
                     remould);
    }
}

}  // namespace ms::check
