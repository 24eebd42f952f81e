#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "app/user/User.h"

// How a general grows on his own screen: his top level, his next star and class, and what a class advance gives
// back. The screen that shows it and the server that allows it read the same rules.

namespace ms::PublicMethod {

/// The highest level of the general's row: its `max_lv`, or fewer when its experience list is shorter.
int maxHeroLevel(const Database& database, const Hero& hero);
/// The star tokens that the general's next star costs; none at his highest star.
std::optional<db::ItemCount> starCost(const Database& database, const Hero& hero);
/// Whether his row has a class above his own, by colour and then by plus.
bool hasHigherClass(const Database& database, const Hero& hero);
/// Whether he wears five items that are, code for code and count for count, what his class advance consumes.
bool hasNewClass(const User& user, const Database& database, const Hero& hero);
/// The strengthening materials that consuming these items gives back, one entry for each intensified item, in
/// order. Each entry is worked out from the experience of all of them together, and may be 0.
std::vector<Reward> advanceRefunds(const Database& database, const std::vector<EquipItem>& consumed);
/// The skill points that refill the pool, and their price in diamonds.
int missingSkillPoints(const User& user, const Database& database);
int skillRefillPrice(const User& user, const Database& database);

}  // namespace ms::PublicMethod
