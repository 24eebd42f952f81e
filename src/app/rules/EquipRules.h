#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

// A general's class names the item required in each slot; a slot may hold that item or a lower one of its line.

namespace ms {

/// A required item, and the codes that may be worn for it: its line from the lowest item up to itself.
struct WearableLine {
    std::string required;
    std::vector<std::string> codes;

    bool holds(std::string_view code) const;
};

using WearableLines = std::vector<WearableLine>;

struct CodeCount {
    std::string code;
    int sum = 0;

    bool operator==(const CodeCount&) const = default;
};

struct AdvanceCheck {
    bool canAdvance = false;  ///< Allowed, and its cost is covered.
    bool allowed = false;     ///< The general's class may wear the advanced item.
};

}  // namespace ms

namespace ms::PublicMethod {

/// The item in a slot from 1 to 5, or null.
const EquipItem* getPartEquip(const User& user, const Hero& hero, int slot);
/// The five codes required at the general's class, in slot order.
std::span<const std::string> requiredEquip(const Database& database, const Hero& hero);
/// One line for each distinct required code.
WearableLines getAllDownEquip(const Database& database, const Hero& hero);
/// Whether an item may stand in a slot, from 0: it is on the line of the item that the general's class requires
/// there.
bool fitsSlot(const Database& database, const Hero& hero, int slot, const EquipItem& item);
/// Each distinct code in the order of its first appearance, with the number of times it is listed.
std::vector<CodeCount> getAlikeEquip(std::span<const std::string> codes);

/// The codes of the worn items, in slot order.
std::vector<std::string> wornCodes(const User& user, const Hero& hero);
/// For each required code that has worn items on its line, how many.
std::vector<CodeCount> getWear(const User& user, const Hero& hero, const WearableLines& lines);
/// Whether the general may wear one more item of this item's line.
bool allowWear(const User& user, const Database& database, const Hero& hero, const EquipItem& item);
/// The first candidate that nobody wears and that the general may wear, or null.
const EquipItem* judgeBestEquip(const User& user, const Database& database, const Hero& hero,
                                std::span<const EquipItem* const> candidates);
/// The best item of the bag to put on, by colour, or null.
const EquipItem* isCanWear(const User& user, const Database& database, const Hero& hero);

/// Whether some class up to the general's requires the item that this one advances to.
bool gunsGrade(const Database& database, const Hero& hero, const db::Equip& row);
/// The bag's items of that code that no other general wears.
int equipmentRisingRtar(const User& user, const Hero& hero, std::string_view equipCode);
/// Whether the materials and items of the advance cost are there.
bool equipIsUpStar(const User& user, const Database& database, const Hero& hero, const db::Equip& row);
AdvanceCheck checkEquipAdvanced(const User& user, const Database& database, const Hero& hero, const EquipItem& item);
/// The number of worn items, over all generals, that can advance.
int judgeEquipStar(const User& user, const Database& database);

}  // namespace ms::PublicMethod
