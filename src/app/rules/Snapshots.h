#pragma once

#include "app/db/Database.h"
#include "app/net/messages/RivalState.h"
#include "app/user/User.h"

// Motherships and whole sides of a battle, to and from the form in which they travel.

namespace ms::PublicMethod {

/// The remould variants of a station of a mothership, or null.
const db::ShipRemould* findRemould(const Database& database, std::string_view motherCode, Station station);

msg::MotherData motherDataOf(const std::string& motherCode, const MotherBase& base, const UnitLocks& locks);
/// Each remould list holds the owned variants, and then an empty entry for each of the others.
MotherBase baseOf(const Database& database, const msg::MotherData& data);
UnitLocks locksOf(const msg::MotherData& data);

/// A player as others fight them.
msg::PlayerSnapshot snapshotOf(const User& user, const Database& database);
/// A general that this client does not know leaves his seat empty.
Opponent opponentOf(const Database& database, const msg::PlayerSnapshot& snapshot);
/// The five seats as other players see them.
std::vector<TeamMember> teamMembersOf(const User& user, const Database& database);

}  // namespace ms::PublicMethod
