/*
 * Keeps the arena's order as one list of ids in which a rank is the index plus one, so moving or
 * swapping ids is all it takes to change ranks. Callers go through `ladderOf` first: it puts the
 * requesting player on the shared list, and the lookups and the draw then work on what it returns.
 */
#include "server/features/ArenaLadder.h"

#include <algorithm>
#include <set>

namespace ms::server::arena {
namespace {

constexpr int kOpponents = 4;
/// How far up the player may look: a fifth of his rank, and never less than the cards.
constexpr int kReachShare = 5;

void seedWithBots(Request& request, Ladder& ladder) {
    std::vector<const Player*> bots;
    for (const Player* player : request.everyone())
        if (player->isBot()) bots.push_back(player);
    // Bots of equal power keep the order in which `everyone` gave them.
    std::ranges::stable_sort(bots, [](const Player* a, const Player* b) { return a->user.power > b->user.power; });
    for (const Player* bot : bots) ladder.ranks.push_back(bot->id());
}

}  // namespace

Ladder& ladderOf(Request& request) {
    Ladder& ladder = request.shared<Ladder>();
    // Seeding must come before the player is added: with him on it the ladder is no longer empty,
    // and the bots would never get their places.
    if (ladder.ranks.empty()) seedWithBots(request, ladder);
    if (rankOf(ladder, request.player().id()) == 0) ladder.ranks.push_back(request.player().id());
    return ladder;
}

int rankOf(const Ladder& ladder, const std::string& id) {
    const auto place = std::ranges::find(ladder.ranks, id);
    return place == ladder.ranks.end() ? 0 : static_cast<int>(place - ladder.ranks.begin()) + 1;
}

void moveTo(Ladder& ladder, const std::string& id, int rank) {
    std::erase(ladder.ranks, id);
    // The id is already erased here, so the size plus one is the last place: with four others
    // left, rank 9 becomes 5 and the id goes to the end.
    const int place = std::clamp(rank, 1, static_cast<int>(ladder.ranks.size()) + 1);
    ladder.ranks.insert(ladder.ranks.begin() + (place - 1), id);
}

void swapPlaces(Ladder& ladder, const std::string& a, const std::string& b) {
    const int first = rankOf(ladder, a);
    const int second = rankOf(ladder, b);
    if (first == 0 || second == 0) return;
    std::swap(ladder.ranks[first - 1], ladder.ranks[second - 1]);
}

ArenaPlayer entryOf(const Player& player, int rank) {
    const User& user = player.user;
    return {.roleId = player.id(),
            .headPic = user.pic,
            .lv = user.lv,
            .rank = rank,
            .name = user.name,
            .power = static_cast<int>(user.power)};
}

std::vector<ArenaPlayer> entriesOf(const Request& request, const Ladder& ladder, const std::vector<std::string>& ids) {
    std::vector<ArenaPlayer> entries;
    for (const std::string& id : ids)
        if (const Player* player = request.findPlayer(id)) entries.push_back(entryOf(*player, rankOf(ladder, id)));
    return entries;
}

std::vector<std::string> drawOpponents(Request& request, const Ladder& ladder, const std::string& id) {
    const int own = rankOf(ladder, id);
    const int size = static_cast<int>(ladder.ranks.size());
    std::set<int> ranks;
    if (own > 1) {
        const int reach = std::max(kOpponents, own / kReachShare);
        const int top = std::max(1, own - reach);
        // The set drops repeated draws, and the smaller bound lets the loop end when few stand
        // above. Rank 50 draws four from 40 to 49; rank 3 takes 1 and 2, and the loop below adds 4
        // and 5.
        while (static_cast<int>(ranks.size()) < std::min(kOpponents, own - top))
            ranks.insert(request.random().between(top, own - 1));
    }
    // Near the top there are too few above: those just below make up the row.
    for (int below = own + 1; static_cast<int>(ranks.size()) < kOpponents && below <= size; ++below)
        ranks.insert(below);
    std::vector<std::string> drawn;
    for (const int rank : ranks) drawn.push_back(ladder.ranks[rank - 1]);
    drawn.push_back(id);
    return drawn;
}

}  // namespace ms::server::arena
