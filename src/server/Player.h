#pragma once

#include "app/user/User.h"
#include "server/States.h"

namespace ms::server {

/// Whose role a player is, and when it was played.
struct Account {
    static constexpr auto kName = "account";

    std::string key;  ///< the channel and the account's name there; empty for a bot
    int zone = 0;
    double createdAt = 0;
    double lastLogin = 0;
    int day = 0;  ///< the `Date::dayNumber` that the daily counters belong to
    MS_FIELDS(key, zone, createdAt, lastLogin, day)
};

/// All that the server keeps of one player: the record that the game's rules read, and the features' own states.
struct Player {
    User user;
    States states;

    const std::string& id() const { return user.userID; }
    const Account& account() const { return states.get<Account>(); }
    bool isBot() const { return account().key.empty(); }
};

}  // namespace ms::server
