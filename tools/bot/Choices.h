#pragma once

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
/// Puts on what fits, advances classes, feeds souls and raises stars, for the generals of the lineup first.
void trainGenerals(Link& link);
/// Feeds the mothership's units the materials there are, for the gold that it costs.
void buildShip(Link& link);
/// Seats, at each open station, the general who adds most to the power.
void seatStrongest(Link& link);

}  // namespace ms::bot
