#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

// The counts behind the red dots: what the player can do right now.

namespace ms::PublicMethod {

/// Above 0 when the part can take its next level and there is something to feed it.
int judgeBaseIsUpgrade(const User& user, const Database& database, PartKind part);
/// The sum over all parts.
int judgeIsBaseUpgrade(const User& user, const Database& database);
/// Open seats without a general.
int campVacancy(const User& user);

bool canRecruit(const User& user, const Database& database, const db::Gun& row);
/// The number of rows that can be recruited.
int judgeIsRecruit(const User& user, const Database& database);
/// Whether the tokens for the general's next star are there.
bool judgeIs_Advanced(const User& user, const Database& database, const Hero& hero);
/// The number of generals who can raise their star.
int isUpgradeStar(const User& user, const Database& database);
/// Whether an unworn item of the bag can be put on the general.
bool hasEquip(const User& user, const Database& database, const Hero& hero);
/// The gold that the general's next class costs; nothing unless he wears all five items that it takes.
std::optional<int> classAdvanceCost(const User& user, const Database& database, const Hero& hero);
/// Whether the general can advance his class.
bool judgeIsAdvanced(const User& user, const Database& database, const Hero& hero);
/// All that can be done in the generals' building.
int judgeGunOperation(const User& user, const Database& database);
/// Whether one of the general's skills can be levelled.
bool judgeisSkillUpgrage(const User& user, const Database& database, const Hero& hero);

/// Activity attempts left today, and whether there are any.
int activityNum(const User& user);
bool judgeIsComplete(const User& user);

}  // namespace ms::PublicMethod
