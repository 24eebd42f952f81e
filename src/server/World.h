#pragma once

#include <map>
#include <set>

#include "engine/base/Random.h"
#include "server/Player.h"
#include "server/Store.h"
#include "server/relay/LiveRooms.h"

namespace ms {
class Clock;
class Database;
}  // namespace ms

namespace ms::server {

/// How far an administrator has moved the server's clock.
struct ClockShift {
    static constexpr auto kName = "clock";

    double seconds = 0;
    MS_FIELDS(seconds)
};

/// Every player and all shared state as last committed, held in memory and mirrored in the store.
/// Handlers never see it: a `Request` works on copies and commits them.
class World {
public:
    /// Throws `Error` when the store cannot be opened or read.
    World(const Path& dataDir, const Database& database, const Clock& clock, std::uint64_t seed);

    const Database& database() const { return database_; }
    Random& random() { return random_; }
    double now() const;

    /// By id, bots included.
    const std::map<std::string, Player>& players() const { return players_; }
    const States& shared() const { return shared_; }

    /// Stores what differs, in one transaction, and only then takes it over.
    void commit(std::vector<Player> players, States shared);

    bool isOnline(const std::string& id) const { return online_.contains(id); }
    void setOnline(const std::string& id, bool online);

    /// The live matches set up and not yet over; never stored.
    LiveRooms& liveRooms() { return liveRooms_; }

private:
    void load(const Store::Row& row);

    const Database& database_;
    const Clock& clock_;
    Random random_;
    Store store_;
    std::map<std::string, Player> players_;
    States shared_;
    std::set<std::string> online_;
    LiveRooms liveRooms_;
};

}  // namespace ms::server
