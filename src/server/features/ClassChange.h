#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::server {

/// Sets a general's class, at most his row's last, as the administrator commands do. What play would have left with
/// that class comes with it: the skills that it opens, no skill level above what it allows, and no item worn that it
/// does not wear.
void changeClass(User& user, const Database& database, Hero& hero, int grade);

/// The highest level of a skill that the general's class allows; the levels ask for classes that never fall.
int topSkillLevel(const db::GunSkill& row, const Hero& hero);

}  // namespace ms::server
