#pragma once

#include <string>
#include <vector>

#include "app/net/messages/Records.h"
#include "server/Request.h"

// The arena's ladder, shared by all players, and the cards that the lobby shows of it.

namespace ms::server::arena {

/// Every player who has entered the arena, best first; the bots hold the places before anyone comes.
struct Ladder {
    static constexpr auto kName = "arenaLadder";
    std::vector<std::string> ranks;
    MS_FIELDS(ranks)
};

/// The ladder, filled with the bots by power when it is new, with the player of the request on it (last, when he
/// was not).
Ladder& ladderOf(Request& request);
/// From 1; 0 for someone not on the ladder.
int rankOf(const Ladder& ladder, const std::string& id);
/// Moves a player to a rank; the others from there on step down one place.
void moveTo(Ladder& ladder, const std::string& id, int rank);
/// Swaps the places of two players.
void swapPlaces(Ladder& ladder, const std::string& a, const std::string& b);

/// A player as the lobby's cards and lists show him.
ArenaPlayer entryOf(const Player& player, int rank);
/// The entries of the players with these ids; unknown ids are left out.
std::vector<ArenaPlayer> entriesOf(const Request& request, const Ladder& ladder, const std::vector<std::string>& ids);

/// Some of those just above the player, best first, drawn anew each time, and the player himself last. At the top,
/// those just below.
std::vector<std::string> drawOpponents(Request& request, const Ladder& ladder, const std::string& id);

}  // namespace ms::server::arena
