#pragma once

#include "app/db/Database.h"
#include "app/user/Loadout.h"

// The strength of a general and of a lineup. `Loadouts.h` makes a `Fighter` or a `Loadout` from the player's record.

namespace ms {

/// What a general's worn items add up to.
struct EquipTotals {
    double atk = 0;
    double speed = 0;
    double repair = 0;
    double gold = 0;
    double gunPower = 0;
    double shellPower = 0;
    double HP = 0;
};

enum class Attribute {
    armour = 1,  ///< The general's own and its items', with the star factor.
    gunPower,    ///< Of the items alone, like all but `armour` and `repair`.
    shellPower,
    attack,
    repair,  ///< The general's own and its items', without the star factor.
    gold,
    speed,
};

enum class TeamBuff { speed = 1, charge, armour, attack, repair, machineGun, missile };
enum class TeamPower { gun = 1, shell };

/// The five values that combat power is made of.
struct CombatProperties {
    double attack = 0;
    double armour = 0;
    double repair = 0;
    double gunPower = 0;
    double shellPower = 0;

    double sum() const { return attack + armour + repair + gunPower + shellPower; }
};

}  // namespace ms

namespace ms::PublicMethod {

/// The talent's share on a value of an item of that type. It counts only while the wearer is seated.
double GetTalentAddEquieVale(const Database& database, const Talents& talents, double value, int equipType);
EquipTotals getGunAck(const Database& database, const Talents& talents, const Fighter& general);

/// These give 0 for a general whose row does not exist.
double gunAttribute(const Database& database, const Talents& talents, const Fighter& general, Attribute kind);
/// The share that the general adds to that seat; 0 unless its star favours the seat.
double gunAdvantage(const Database& database, const Talents& talents, const Fighter& general, Seat seat);
CombatProperties getGunProperty(const Database& database, const Talents& talents, const Fighter& general);
double getHeroAtk(const Database& database, const Talents& talents, const Fighter& general);
int getHeroDefense(const Database& database, const Talents& talents, const Fighter& general);

/// `gunAdvantage` of whoever holds the seat.
double seatBonus(const Database& database, const Loadout& side, Seat seat);
/// One attribute, summed over the lineup.
double teamAttribute(const Database& database, const Loadout& side, Attribute kind);
/// One skill buff, summed over the lineup.
double gunSkillAttr(const Database& database, const Loadout& side, TeamBuff kind);
double getAllGunAck(const Database& database, const Loadout& side, TeamPower kind);
/// The share that the lineup's items add to battle money.
double getSumGold(const Database& database, const Loadout& side);

}  // namespace ms::PublicMethod
