/*
 * Computes the value of each mothership part and sums parts, generals and talents into hull
 * points, combat power and defence. Part values start in `listsOf`, which finds the lists by level
 * for one part, and `partValue` adds the talent to the entry. The battle side works on a
 * `Loadout`; the player's own power and defence go through `makeLoadout` first, so both use the
 * same formulas. Only `checkPower` and `getAllHeroDefen` write to the user, and `updateStrength`
 * runs both.
 */
#include "app/rules/TeamPower.h"

#include <cmath>
#include <span>

#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Numbers.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentCommFun.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

/// The two lists by level of one part.
struct PartLists {
    // Both spans view rows of the database and own nothing, so they hold only as long as those
    // rows stay in place.
    std::span<const double> values;
    std::span<const db::PartLevel> levels;
};

PartLists listsOf(const Database& database, std::string_view motherCode, PartKind part) {
    const db::MotherShip* ship = database.motherShip.find(motherCode);
    if (!ship) return {};
    // The hull and sparta lists sit on the ship's own row; the other four parts are reached by an
    // equipment code, and the member pointers choose the two columns. A missing row gives empty
    // lists, which read as value 0 and top level 0.
    const auto station = [&](const std::string& code, auto values, auto levels) {
        const db::MotherShipEquip* row = database.motherShipEquip.find(code);
        return row ? PartLists{row->*values, row->*levels} : PartLists{};
    };
    using Row = db::MotherShipEquip;
    switch (part) {
        case PartKind::hull: return {ship->shipHp, ship->shipHpLv};
        case PartKind::sparta: return {ship->spartaAttack, ship->spartaLv};
        case PartKind::machineGun: return station(ship->equipMachinegun, &Row::gunPower, &Row::gunLvGold);
        case PartKind::repair: return station(ship->equipRepair, &Row::hpRec, &Row::hpRecGold);
        case PartKind::control: return station(ship->equipCon, &Row::shipCon, &Row::conLvGold);
        case PartKind::missile: return station(ship->equipBattery, &Row::shellPower, &Row::shellLvGold);
    }
    return {};
}

double partValue(const Database& database, std::string_view motherCode, const Talents& talents, PartKind part,
                 int level) {
    const PartLists lists = listsOf(database, motherCode, part);
    const double* entry = findNth(lists.values, level);
    const double value = entry ? *entry : 0;
    // The control talent scales the value, while the gun and missile talents are added to it. An
    // added talent therefore still counts when the level has no entry and the value is 0.
    switch (part) {
        case PartKind::control: return TalentCommFun::withShare(database, talents, Talent::controlBonus, value);
        case PartKind::machineGun:
            return value + TalentCommFun::getTalentVale(database, talents, Talent::machineGunAttack);
        case PartKind::missile: return value + TalentCommFun::getTalentVale(database, talents, Talent::missileAttack);
        default: return value;
    }
}

/// The lineup's properties: the mean of the attacks, and the sums of the rest.
CombatProperties lineupProperties(const Database& database, const Loadout& side) {
    CombatProperties team;
    int generals = 0;
    for (const auto& general : side.teams) {
        if (!general) continue;
        const CombatProperties own = getGunProperty(database, side.talent, *general);
        team.attack += own.attack;
        team.armour += own.armour;
        team.repair += own.repair;
        team.gunPower += own.gunPower;
        team.shellPower += own.shellPower;
        ++generals;
    }
    // The divisor counts filled seats only, and the test avoids dividing by zero for an empty
    // lineup. Attacks of 100 and 200 give 150, while armours of 30 and 50 give 80.
    if (generals > 0) team.attack /= generals;
    return team;
}

}  // namespace

double getBaseProp(const Database& database, const Loadout& side, PartKind part, std::optional<int> level) {
    return partValue(database, side.code, side.talent, part, level.value_or(side.base[part].lv));
}

double getBaseProp(const User& user, const Database& database, PartKind part, std::optional<int> level) {
    return partValue(database, user.currBase, user.talent, part, level.value_or(user.base()[part].lv));
}

int maxPartLevel(const User& user, const Database& database, PartKind part) {
    return static_cast<int>(listsOf(database, user.currBase, part).values.size());
}

const db::PartLevel* getNextLvCond(const User& user, const Database& database, PartKind part, int level) {
    const PartLists lists = listsOf(database, user.currBase, part);
    return findNth(lists.levels, level);
}

std::vector<Station> freeStations(const User& user, const Database& database) {
    std::vector<Station> due;
    const auto locks = user.position.find(user.currBase);
    if (locks == user.position.end()) return due;
    for (const PartKind part : kPartKinds) {
        const Station station = stationOf(part);
        // A true entry means the station is already open.
        if (part == PartKind::hull || locks->second[station]) continue;
        const db::PartLevel* first = getNextLvCond(user, database, part, 1);
        // Both tests are needed: the first level must cost nothing and the stage gate must be
        // passed.
        if (first && first->threshold == 0 && passesStageGate(user, first->gate)) due.push_back(station);
    }
    return due;
}

// Leaving the generals off the ship drops only their armour; the seat bonus and the team buff
// below still apply.
double hullPoints(const Database& database, const Loadout& side, bool generalsAboard) {
    // A ship whose row and generals give it nothing still takes a few hits.
    constexpr double kFallbackHp = 100;
    const db::MotherShip* ship = database.motherShip.find(side.code);
    double armour = 0;
    for (const Seat seat : kSeats) {
        const std::optional<Fighter>& fighter = side.teams[seat];
        // Only a general with a row here is mounted.
        if (generalsAboard && fighter && !fighter->id.empty() && database.guns.find(fighter->id))
            armour += gunAttribute(database, side.talent, *fighter, Attribute::armour);
    }
    const double* level = ship ? findNth(ship->shipHp, side.base[PartKind::hull].lv) : nullptr;
    // The order matters: the seat bonus scales hull and armour together, the talent is added after
    // rounding, and the team buff scales the lot. A hull of 1000, armour 200, bonus 0.1, talent 50
    // and buff 0.2 give 1320, then 1370, then 1644.
    double points = std::round(((level ? *level : 0) + armour) * (1 + seatBonus(database, side, Seat::mainGeneral)));
    if (const double extra = TalentCommFun::getTalentVale(database, side.talent, Talent::hullArmour); extra > 0)
        points += extra;
    points *= 1 + gunSkillAttr(database, side, TeamBuff::armour);
    return points > 0 ? points : kFallbackHp;
}

int combatPower(const Database& database, const Loadout& side) {
    const CombatProperties team = lineupProperties(database, side);
    // The names bind by the order in which the row declares its fields, so that order must stay
    // hpCoeff, then repairCoeff. The coefficients must be loaded before this runs.
    const auto [hpCoeff, repairCoeff] = *database.defenCoeff;
    const auto part = [&](PartKind kind) { return getBaseProp(database, side, kind); };
    // An open seat adds its part to the generals' share and raises both by its general's bonus.
    const auto term = [&](Seat seat, double ofPart, double ofGenerals) {
        // A part of 40 with generals at 60 and a bonus of 0.5 gives 150 when the station is open,
        // and 60 when it is locked.
        if (!side.position[stationOf(seat)]) return ofGenerals;
        return (ofPart + ofGenerals) * (1 + seatBonus(database, side, seat));
    };

    double power = team.attack;
    if (side.position[Station::control]) {
        // Control scales the mean attack alone, so this must come before the other terms are
        // added.
        power *= 1 + part(PartKind::control) + seatBonus(database, side, Seat::control);
    }
    power += term(Seat::machineGun, part(PartKind::machineGun), team.gunPower);
    power += term(Seat::missile, part(PartKind::missile), team.shellPower);
    // Dividing by `hpCoeff` brings hull points to the scale of the generals' armour before the two
    // are added.
    power += term(Seat::mainGeneral, part(PartKind::hull) / hpCoeff, team.armour);
    power += term(Seat::repair, part(PartKind::repair) * repairCoeff / hpCoeff, team.repair);
    return roundUp(power);
}

int teamDefense(const Database& database, const Loadout& side) {
    double armour = teamAttribute(database, side, Attribute::armour);
    // A locked hull or repair station leaves out both the part and its seat bonus, but the
    // generals' own share still counts.
    if (side.position[Station::hull]) {
        armour += getBaseProp(database, side, PartKind::hull);
        armour *= 1 + seatBonus(database, side, Seat::mainGeneral);
    }
    double repair = teamAttribute(database, side, Attribute::repair);
    if (side.position[Station::repair]) {
        repair += getBaseProp(database, side, PartKind::repair);
        repair *= 1 + seatBonus(database, side, Seat::repair);
    }
    return roundUp(armour * database.defenCoeff->hpCoeff + repair * database.defenCoeff->repairCoeff);
}

int checkPower(User& user, const Database& database) {
    // Stores the result in the user and returns it in one step.
    return user.power = combatPower(database, makeLoadout(user));
}

int getAllHeroDefen(User& user, const Database& database) {
    return user.defense = teamDefense(database, makeLoadout(user));
}

void updateStrength(User& user, const Database& database) {
    checkPower(user, database);
    getAllHeroDefen(user, database);
}

}  // namespace ms::PublicMethod
