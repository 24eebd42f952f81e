#pragma once

#include "app/db/Database.h"
#include "app/net/messages/RivalState.h"
#include "app/user/User.h"

// Motherships and whole sides of a battle, to and from the form in which they travel.

namespace ms::PublicMethod {

/// Nothing for the main general's seat, which has no level, and for a number that is no station.
std::optional<PartKind> partAt(int station);
/// The variants owned, in the order sent, then empty entries up to the number of variants of the row (if any).
std::vector<Remould> remouldList(const msg::MotherUnit& unit, const db::ShipRemould* row);
/// The remould variants of a station of a mothership, or null.
const db::ShipRemould* findRemould(const Database& database, std::string_view motherCode, Station station);

msg::MotherData motherDataOf(const std::string& motherCode, const MotherBase& base, const UnitLocks& locks);
/// Each remould list holds the owned variants, and then an empty entry for each of the others.
MotherBase baseOf(const Database& database, const msg::MotherData& data);
UnitLocks locksOf(const msg::MotherData& data);

/// A player as others fight them.
msg::PlayerSnapshot snapshotOf(const User& user, const Database& database);
/// A general that this client does not know is dropped, and the seats after him move up.
Opponent opponentOf(const Database& database, const msg::PlayerSnapshot& snapshot);
/// The other side as the player fights it. Its own talents count everywhere but in the seat bonus and the item
/// shares, which are the player's, and which count for an opponent's general that the player's own lineup holds.
Loadout facedBy(const User& player, const Database& database, Loadout opponent);

/// Seats the generals of another player in the order sent: an entry of id 0 keeps its seat empty, and a general
/// with no row here is dropped, the seats after him moving up. `fighterOf(entry, row)` makes a known one's fighter.
template <typename Sent, typename FighterOf>
void seatSentGenerals(const Database& database, const std::vector<Sent>& sent, Loadout& side, FighterOf fighterOf) {
    auto seat = kSeats.begin();
    for (const Sent& entry : sent) {
        if (seat == kSeats.end()) return;
        if (entry.heroId == 0) {
            ++seat;
            continue;
        }
        if (const db::Gun* row = database.guns.findById(entry.heroId)) side.teams[*seat++] = fighterOf(entry, *row);
    }
}
/// The five seats as other players see them.
std::vector<TeamMember> teamMembersOf(const User& user, const Database& database);

}  // namespace ms::PublicMethod
