#pragma once

#include "app/db/Database.h"
#include "app/user/User.h"

// What a battle's experience does to the generals who fought it.

namespace ms::PublicMethod {

/// How far a general is through his level, from 0 to 1; 0 for a row without levels.
double expFraction(const Database& database, const Hero& hero);
/// The same after `gained` more, and whether he would reach the next level on the way.
struct ExpGain {
    bool levelUp = false;
    double fraction = 0;
};
ExpGain previewExp(const User& user, const Database& database, const Hero& hero, int gained);

/// The experience that a general below his cap can still take; 0 at the player's level or his row's top.
int expRoom(const User& user, const Database& database, const Hero& hero);
/// A general grows no further than the player's level.
void grantHeroExp(const User& user, const Database& database, Hero& hero, int gained);
/// To the player and to every general of the lineup.
void grantBattleExp(User& user, const Database& database, int playerExp, int heroExp);

}  // namespace ms::PublicMethod
