/*
 * Turns a general's row, grade, star, worn items and talents into attribute values and sums them
 * over a lineup. `layersOf` gathers four layers, the items' one coming from `getGunAck`, and the
 * public functions combine them by formulas of their own. These differ in what the talent covers
 * and whether the star factor applies, so one attribute can come out differently by two routes.
 * Team sums run a function for one general through `sumOverLineup`, which skips empty seats.
 */
#include "app/rules/HeroAttributes.h"

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"

namespace ms::PublicMethod {
namespace {

using TalentCommFun::getTalentVale;
using TalentCommFun::withShare;

/// By equipment type.
constexpr std::array kEquipTalents{Talent::equipType1, Talent::equipType2, Talent::equipType3, Talent::equipType4,
                                   Talent::equipType5};

// Pairs each list of an equipment row with the total it feeds; a stat missing here would stay 0 in
// `EquipTotals`.
constexpr std::pair<std::vector<double> db::Equip::*, double EquipTotals::*> kEquipStats[] = {
    {&db::Equip::atk, &EquipTotals::atk},
    {&db::Equip::speed, &EquipTotals::speed},
    {&db::Equip::repair, &EquipTotals::repair},
    {&db::Equip::gold, &EquipTotals::gold},
    {&db::Equip::gunPower, &EquipTotals::gunPower},
    {&db::Equip::shellPower, &EquipTotals::shellPower},
    {&db::Equip::HP, &EquipTotals::HP},
};

/// By `TeamBuff`.
constexpr std::array kBuffLists{&db::TeamBuffs::allSpeed,  &db::TeamBuffs::allRecEn, &db::TeamBuffs::allArmor,
                                &db::TeamBuffs::allAttack, &db::TeamBuffs::allRep,   &db::TeamBuffs::allGun,
                                &db::TeamBuffs::allPao};

/// The four layers of a general's attributes.
struct Layers {
    db::Attributes level;
    db::Attributes grade;
    // The talent share on the items is already in here when the general is seated.
    EquipTotals items;
    // A multiplier for each attribute, read at the general's star.
    db::Attributes starFactor;
};

/// All zero for a general without a row.
Layers layersOf(const Database& database, const Talents& talents, const Fighter& general) {
    const db::Gun* row = database.guns.find(general.id);
    // Without a row the worn items are left out too, and the star factor of 0 clears whatever it
    // multiplies.
    if (!row) return {};
    const db::Attributes level{.atk = valueAtLevel(row->atk, general.lv),
                               .defense = valueAtLevel(row->defense, general.lv),
                               .gunPower = valueAtLevel(row->gunPower, general.lv),
                               .shellPower = valueAtLevel(row->shellPower, general.lv),
                               .recovery = valueAtLevel(row->recovery, general.lv)};
    return {level, nearestNth(row->addNature, general.gradeIndex), getGunAck(database, talents, general),
            nearestNth(row->starRadio, general.star)};
}

/// Only the first levelled skill with a buff table counts, even when it lacks this kind.
double skillBuff(const Database& database, const Fighter& general, TeamBuff kind) {
    for (const SkillLevel& skill : general.skills) {
        const db::GunSkill* row = database.gunSkill.find(skill.skillID);
        if (skill.skillLv <= 0 || !row || !row->addBuff) continue;
        // `TeamBuff` counts from 1, as `nth` does, so `speed` picks the first list and `missile`
        // the seventh; `kBuffLists` must keep the order of the enum.
        return valueAtLevel((*row->addBuff).*nth(kBuffLists, static_cast<int>(kind)), skill.skillLv);
    }
    return 0;
}

// The talent covers the level's value alone; items and grade are added after it, and the star
// factor multiplies the whole sum. With 100 after the talent, items 20, grade 30 and a factor of 2
// the result is 300.
double stationPower(const Database& database, const Talents& talents, const Fighter& general, TeamPower kind) {
    const auto [level, grade, items, starFactor] = layersOf(database, talents, general);
    if (kind == TeamPower::gun) {
        const double own = withShare(database, talents, Talent::generalGunPower, level.gunPower);
        return (own + items.gunPower + grade.gunPower) * starFactor.gunPower;
    }
    const double own = withShare(database, talents, Talent::generalShellPower, level.shellPower);
    return (own + items.shellPower + grade.shellPower) * starFactor.shellPower;
}

template <class Value>
double sumOverLineup(const Loadout& side, Value valueOf) {
    double sum = 0;
    for (const auto& general : side.teams) {
        if (general) sum += valueOf(*general);
    }
    return sum;
}

}  // namespace

// Gives only the extra amount, not the raised value: 200 with a share of 0.5 returns 100. A type
// outside the table gives 0. Whether the wearer is seated is left to the caller to check.
double GetTalentAddEquieVale(const Database& database, const Talents& talents, double value, int equipType) {
    const Talent* talent = findNth(kEquipTalents, equipType);
    return talent ? value * getTalentVale(database, talents, *talent) : 0;
}

// The order of the items can change the result, since each share also covers what earlier items
// gave. For a seated general, two items of 100 attack with a share of 0.5 give 150 after the first
// and (150 + 100) * 1.5 = 375 after the second, where separate shares would give 300.
EquipTotals getGunAck(const Database& database, const Talents& talents, const Fighter& general) {
    EquipTotals totals;
    for (const WornItem& item : general.equip) {
        const db::Equip* row = database.equip.findById(item.id);
        if (!row) continue;
        for (const auto& [list, member] : kEquipStats) {
            // An item without values for this stat also skips the talent share, so the running
            // total stays as it is.
            if ((row->*list).empty()) continue;
            double& total = totals.*member;
            total += valueAtLevel(row->*list, item.lv);
            // The share is taken on the running total, not on this item's own value.
            if (general.seated) total += GetTalentAddEquieVale(database, talents, total, row->type.value_or(0));
        }
        // Rounded after each item, so the next one builds on the rounded attack; the other totals
        // are not rounded.
        totals.atk = roundUp(totals.atk);
    }
    return totals;
}

double gunAttribute(const Database& database, const Talents& talents, const Fighter& general, Attribute kind) {
    const auto [level, grade, items, starFactor] = layersOf(database, talents, general);
    switch (kind) {
        case Attribute::armour: {
            // Unlike in `stationPower`, the talent covers level and grade together; the items'
            // `HP` counts as armour and is added after it.
            const double own = withShare(database, talents, Talent::generalArmour, level.defense + grade.defense);
            return (own + items.HP) * starFactor.defense;
        }
        case Attribute::repair:
            return withShare(database, talents, Talent::generalRepair, level.recovery + grade.recovery) + items.repair;
        case Attribute::gunPower: return items.gunPower;
        case Attribute::shellPower: return items.shellPower;
        case Attribute::attack: return items.atk;
        case Attribute::gold: return items.gold;
        case Attribute::speed: return items.speed;
    }
    return 0;
}

double gunAdvantage(const Database& database, const Talents& talents, const Fighter& general, Seat seat) {
    const db::Gun* row = database.guns.find(general.id);
    const db::SeatBonus* favoured = row ? findNth(row->platform, general.star) : nullptr;
    if (!favoured || favoured->kind != seatKindOf(seat)) return 0;
    // The talent is applied to the bonus only for a seated general; otherwise the plain value of
    // the row counts.
    return general.seated ? withShare(database, talents, Talent::seatBonus, favoured->bonus) : favoured->bonus;
}

CombatProperties getGunProperty(const Database& database, const Talents& talents, const Fighter& general) {
    // Needed although `layersOf` gives zeros: `talentAttack` would otherwise still be added and
    // give attack to a general without a row.
    if (!database.guns.contains(general.id)) return {};
    const auto [level, grade, items, starFactor] = layersOf(database, talents, general);
    const auto [hpCoeff, repairCoeff] = *database.defenCoeff;
    const double talentAttack = getTalentVale(database, talents, Talent::generalAttack);
    // The general's own talents for armour, repair and power are not applied here, and the attack
    // talent is a flat amount added after the star factor. `hpCoeff` is a divisor, so it must not
    // be 0.
    return {
        .attack = (level.atk + items.atk + grade.atk) * starFactor.atk + talentAttack,
        .armour = (level.defense + items.HP + grade.defense) * starFactor.defense / hpCoeff,
        .repair = (level.recovery + items.repair + grade.recovery) * starFactor.recovery * repairCoeff / hpCoeff,
        .gunPower = (level.gunPower + items.gunPower + grade.gunPower) * starFactor.gunPower,
        .shellPower = (level.shellPower + items.shellPower + grade.shellPower) * starFactor.shellPower,
    };
}

double getHeroAtk(const Database& database, const Talents& talents, const Fighter& general) {
    return getGunProperty(database, talents, general).sum();
}

// Builds on `gunAttribute`, so the armour and repair talents count here, unlike in
// `getGunProperty`. Only the final sum is rounded: armour 100.5 and repair 3 with coefficients 1
// and 2 make 106.5, hence 107.
int getHeroDefense(const Database& database, const Talents& talents, const Fighter& general) {
    const double armour = gunAttribute(database, talents, general, Attribute::armour);
    const double repair = gunAttribute(database, talents, general, Attribute::repair);
    return roundUp(armour * database.defenCoeff->hpCoeff + repair * database.defenCoeff->repairCoeff);
}

double seatBonus(const Database& database, const Loadout& side, Seat seat) {
    const auto& general = side.teams[seat];
    return general ? gunAdvantage(database, side.talent, *general, seat) : 0;
}

double teamAttribute(const Database& database, const Loadout& side, Attribute kind) {
    return sumOverLineup(side, [&](const Fighter& each) { return gunAttribute(database, side.talent, each, kind); });
}

// Talents have no part in this sum, and a general contributes the buff of one skill at most.
double gunSkillAttr(const Database& database, const Loadout& side, TeamBuff kind) {
    return sumOverLineup(side, [&](const Fighter& each) { return skillBuff(database, each, kind); });
}

double getAllGunAck(const Database& database, const Loadout& side, TeamPower kind) {
    return sumOverLineup(side, [&](const Fighter& each) { return stationPower(database, side.talent, each, kind); });
}

double getSumGold(const Database& database, const Loadout& side) {
    return teamAttribute(database, side, Attribute::gold);
}

}  // namespace ms::PublicMethod
