// The lineup by power, as the lineup screen keeps it.

#include "app/db/GunRows.h"
#include "app/net/messages/Campaign.h"
#include "app/rules/Loadouts.h"
#include "app/rules/TeamPower.h"
#include "bot/Choices.h"

namespace ms::bot {
namespace {

// A general moved to a better seat frees his old one; a second pass fills it.
constexpr int kPasses = 2;

bool seated(const Lineup& team, int index) {
    return std::ranges::any_of(kSeats, [&](Seat seat) { return team[seat] == index; });
}

int powerOf(const User& user, const Database& database, const Lineup& team) {
    return PublicMethod::combatPower(database, PublicMethod::makeLoadout(user, team));
}

bool isPreferred(const Database& database, const Hero& hero, const std::vector<int>& preferred) {
    const db::Gun* row = database.guns.find(hero.id);
    return row && std::ranges::find(preferred, row->type) != preferred.end();
}

/// Each open seat in turn takes the general who adds most power; while a general of a preferred type stands unseated,
/// the seat goes to one of them.
Lineup strongest(const User& user, const Database& database, const std::vector<int>& preferred) {
    Lineup team = preferred.empty() ? user.teams : Lineup{};
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Seat seat : kSeats) {
            if (!user.locks()[stationOf(seat)]) continue;
            const bool preferredLeft = std::ranges::any_of(user.heros, [&](const auto& entry) {
                return !seated(team, entry.first) && isPreferred(database, entry.second, preferred);
            });
            if (preferredLeft && team[seat] != 0 && isPreferred(database, *user.findHero(team[seat]), preferred))
                continue;
            Lineup best = team;
            std::optional<int> bestPower;
            if (!preferredLeft || team[seat] == 0) bestPower = powerOf(user, database, team);
            for (const auto& [index, hero] : user.heros) {
                if (seated(team, index) || (preferredLeft && !isPreferred(database, hero, preferred))) continue;
                Lineup trial = team;
                trial[seat] = index;
                if (const int power = powerOf(user, database, trial); !bestPower || power > *bestPower) {
                    best = trial;
                    bestPower = power;
                }
            }
            team = best;
        }
    }
    return team;
}

}  // namespace

void seatStrongest(Link& link, const std::vector<int>& preferred) {
    const User& user = link.user();
    const Lineup team = strongest(user, link.db(), preferred);
    if (team == user.teams) return;
    const Loadout side = PublicMethod::makeLoadout(user, team);
    msg::SaveSquad order{.dpow = PublicMethod::combatPower(link.db(), side),
                         .defense = PublicMethod::teamDefense(link.db(), side)};
    for (const Seat seat : kSeats) order.sData.at(static_cast<std::size_t>(seat) - 1).dwIndex = team[seat];
    if (link.ask(order).refused()) return;
    // The lineup is not pushed back: the game keeps what it sent.
    User& kept = link.edit();
    kept.teams = team;
    PublicMethod::updateStrength(kept, link.db());
}

}  // namespace ms::bot
