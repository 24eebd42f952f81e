#pragma once

#include <set>
#include <string>

#include "bot/Link.h"

// What a thrifty player does between battles, each through the game's own requests. None of it spends money, and
// each step refused by the server is left for another day.

namespace ms::bot {

/// Today's sign-in and its boxes, and the free draw of each chest.
void takeDailyGifts(Link& link);
/// Every mission whose reward is ready.
void claimMissions(Link& link);
/// Single draws from the diamond chest with the diamonds earned, and any general that the tokens or a draw give.
void summon(Link& link);
/// Fits the gear, advances classes, feeds souls, raises stars and learns talents, for the generals of the lineup.
void trainGenerals(Link& link);
/// Puts on the lineup what fits and advances it towards what the classes require, makes what can be made from pieces,
/// and sells what no seated general can use once the bag runs short of room.
void fitGear(Link& link);
/// The indices of the lineup's generals, in seat order.
std::vector<int> seatedGenerals(const User& user);
/// Opens each station that the progress allows, for nothing or for the gold that it asks, as the game does after a
/// win and on the mothership's screen.
void openStations(Link& link);
/// Opens what it can, then feeds the mothership's units the materials there are, for the gold that it costs.
void buildShip(Link& link);
/// Seats, at each open station, the general who adds most to the power, those of the `preferred` types first, as a
/// player follows a stage's recommendation.
void seatStrongest(Link& link, const std::vector<int>& preferred = {});

}  // namespace ms::bot

namespace ms::db {
struct Stage;
}

namespace ms::bot {

/// The codes that would fill an empty slot of a seated general: each one on the line of what the slot requires.
std::set<std::string> wantedGear(const User& user, const Database& database);
/// Whether the chests of a stage, or its first alone, can hold one of the codes.
bool drops(const Database& database, const db::Stage& stage, const std::set<std::string>& codes, bool firstChestOnly);

}  // namespace ms::bot
