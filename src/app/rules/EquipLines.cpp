/*
 * Writes an equipment's properties at a level as short display lines, walking a fixed table that
 * ties each field to its two labels and its number format.
 */
#include "app/rules/EquipLines.h"

#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Numbers.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"

namespace ms::PublicMethod {
namespace {

enum class Written { whole, plain, percent };

struct Property {
    std::vector<double> db::Equip::*values;
    const char* name;
    const char* panelName;
    Written written;
};

// The order here decides which properties are shown when an equipment has more than the limit.
constexpr Property kProperties[] = {
    {&db::Equip::atk, "攻击", "攻击", Written::whole},
    {&db::Equip::speed, "速度", "速度", Written::percent},
    {&db::Equip::repair, "修复", "修复值", Written::plain},
    {&db::Equip::gold, "金币", "金币", Written::percent},
    {&db::Equip::gunPower, "机枪攻击", "机枪伤害", Written::plain},
    {&db::Equip::shellPower, "炮台攻击", "导弹伤害", Written::plain},
    {&db::Equip::HP, "装甲", "护甲值", Written::plain},
};
constexpr std::size_t kMostLines = 3;

std::string textOf(double value, Written written) {
    if (written == Written::percent) return numberText(value * 100) + "%";
    // Rounding comes after the bonus is added: 30 with a talent bonus of 3.4 is written as 34. A
    // percent value of 0.15 becomes "15%".
    return numberText(written == Written::whole ? roundUp(value) : value);
}

}  // namespace

std::vector<std::string> getEquipPar(const User& user, const Database& database, const db::Equip& row, int level,
                                     const EquipItem* item, EquipLabels labels) {
    // The type is part of this test because the bonus below dereferences it.
    const bool worn = item && row.type && judgeIsEquip(user, *item);
    std::vector<std::string> lines;
    for (const Property& property : kProperties) {
        const double* listed = findNth(row.*property.values, level);
        // A property that is missing or 0 at this level takes up none of the three lines.
        if (!listed || *listed == 0) continue;
        const double bonus = worn ? GetTalentAddEquieVale(database, user.talent, *listed, *row.type) : 0;
        const std::string value = textOf(*listed + bonus, property.written);
        lines.push_back(labels == EquipLabels::detail ? std::string(property.name) + " " + value
                                                      : std::string(property.panelName) + value);
        if (lines.size() == kMostLines) break;
    }
    return lines;
}

}  // namespace ms::PublicMethod
