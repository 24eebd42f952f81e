#pragma once

#include "app/user/User.h"

namespace ms::server {

/// Leaves a player's ship with no general aboard and every station shut, so that it fires nothing: the duel set-ups
/// of the administrator commands.
inline void unarm(User& user) {
    user.teams = {};
    user.position[user.currBase] = {};
    user.power = 0;
}

}  // namespace ms::server
