#pragma once

#include "app/db/Database.h"
#include "app/net/messages/LiveMatch.h"
#include "app/user/User.h"

// A player's side of a live match, as it travels to the opponent and as the opponent's arrives.

namespace ms::pvp {

/// The mothership, the five seats of the first lineup and the equipment of its generals.
msg::PvpFightInfo fightInfoOf(const User& user, const Database& database);

/// The opponent as the battle reads him. A general that this client does not know takes no seat, and the generals
/// after it move up.
Opponent opponentOf(const Database& database, const msg::PvpFightInfo& info);

}  // namespace ms::pvp
