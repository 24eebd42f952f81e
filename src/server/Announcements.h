#pragma once

#include <string>
#include <vector>

namespace ms::server {

class Request;

/// The rows of `Database::noticeScreen`, with their parameters. All but the first begin with the player's name.
enum class Announcement {
    freeText,
    recruited,     ///< the general
    topStar,       ///< the general
    luckyDraw,     ///< the prize
    fiveStars,     ///< the general
    topPartLevel,  ///< the part
    remoulded,     ///< the new look
    firstRecharge,
    vipReached,  ///< the level
    threeStars,  ///< the stage
    endlessLeader,
    arenaLeader,
};

/// Sends a line to the city's strip of everyone who is online.
void announce(Request& request, Announcement kind, const std::vector<std::string>& params, int priority = 1,
              int times = 1);

}  // namespace ms::server
