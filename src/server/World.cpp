/*
 * Builds the players and shared states from fresh bots and stored rows, then keeps memory and
 * store in step. A row without an owner goes to the shared states; a player's row is either the
 * user record or a named state. `commit` receives changed copies, saves the rows that differ and
 * only then replaces what is held, so a failed save leaves memory as it was.
 */
#include "server/World.h"

#include "engine/base/Clock.h"
#include "server/Bots.h"

namespace ms::server {
namespace {

constexpr auto kUserRecord = "user";

void addChanges(std::vector<Store::Row>& rows, const std::string& owner, States& states) {
    for (auto& [name, json] : states.takeChanges()) {
        rows.push_back({owner, name, std::move(json)});
    }
}

}  // namespace

World::World(const Path& dataDir, const Database& database, const Clock& clock, std::uint64_t seed)
    : database_(database), clock_(clock), random_(seed), store_(dataDir) {
    // Bots are made anew at each start; the store holds only what has happened to them since.
    for (User& bot : makeBots(database)) {
        Player& player = players_[bot.userID];
        player.user = std::move(bot);
    }
    // Loaded after the bots, so that a bot's stored user record replaces the new one.
    for (const Store::Row& row : store_.loadAll()) {
        load(row);
    }
    // A state row creates its player's entry even if no user record follows; an entry left without
    // an id is dropped.
    std::erase_if(players_, [](const auto& entry) { return entry.second.id().empty(); });
}

void World::load(const Store::Row& row) {
    if (row.owner.empty()) return shared_.load(row.name, row.json);
    if (row.name != kUserRecord) return players_[row.owner].states.load(row.name, row.json);
    std::optional<User> user = fromJson<User>(row.json);
    if (!user) throw Error("the stored record of player {} is damaged", row.owner);
    players_[row.owner].user = std::move(*user);
}

double World::now() const {
    return clock_.now() + shared_.get<ClockShift>().seconds;
}

void World::commit(std::vector<Player> players, States shared) {
    std::vector<Store::Row> rows;
    addChanges(rows, {}, shared);
    for (Player& player : players) {
        addChanges(rows, player.id(), player.states);
        const auto held = players_.find(player.id());
        // A player not held yet has nothing to compare with, so the record is written in any case.
        if (held == players_.end() || held->second.user != player.user) {
            rows.push_back({player.id(), kUserRecord, toJson(player.user)});
        }
    }
    store_.save(rows);

    shared_ = std::move(shared);
    for (Player& player : players) {
        Player& held = players_[player.id()];
        held = std::move(player);
    }
}

void World::setOnline(const std::string& id, bool online) {
    if (online) {
        online_.insert(id);
    } else {
        online_.erase(id);
    }
}

}  // namespace ms::server
