/*
 * Looks up arena events and rank rewards in the database tables and words the age of a fight. The
 * returned pointers refer to rows inside the tables passed in, so they are valid only as long as
 * those rows stay in place.
 */
#include "app/rules/ArenaRules.h"

#include <cmath>

#include <fmt/format.h>

#include "app/db/ItemRows.h"

namespace ms::PublicMethod {

const db::ArenaEvent* arenaEventFor(const Database& database, double meanPower, int pvpEvent) {
    const auto& events = database.arenaEvent;
    if (events.empty()) return nullptr;
    const db::ArenaEvent* chosen = nullptr;
    for (const db::ArenaEvent& event : events) {
        if (!event.fighting) continue;
        // A named event ignores power altogether. The loop runs on after a match, so of several
        // rows with the same id the last one is taken.
        if (pvpEvent != 0) {
            if (event.eventID == pvpEvent) chosen = &event;
            continue;
        }
        const db::PowerRange& band = *event.fighting;
        // Below and above stretch the table's ends. With bands 100 to 199 and 200 to 299, a mean
        // of 50 takes the first event and 500 the last, while 199.5 falls between them and ends at
        // the first row.
        const bool below = &event == &events.front() && meanPower < band.low;
        const bool within = band.low <= meanPower && meanPower < band.high;
        const bool above = &event == &events.back() && meanPower >= band.low;
        if (below || within || above) return &event;
    }
    return chosen ? chosen : &events.front();
}

const db::RankReward* rankRewardOf(const std::vector<db::RankReward>& rows, int rank) {
    // Both ends count, and the earliest fitting row wins. With rows 1 to 1 and 2 to 10, rank 5
    // takes the second, and so does rank 50, through the fallback.
    for (const db::RankReward& row : rows)
        if (row.firstRank <= rank && rank <= row.lastRank) return &row;
    return rows.empty() ? nullptr : &rows.back();
}

std::vector<Reward> rankRewardsOf(const Database& database, const db::Arena& arena, int rank, bool keepZeros) {
    // A missing row never counts, even when zeros are kept.
    const auto counts = [keepZeros](const db::RankReward* row) { return row && (keepZeros || row->amount > 0); };
    std::vector<Reward> rewards;
    if (const db::RankReward* gold = rankRewardOf(arena.rewardRanking1, rank); counts(gold))
        rewards.push_back(Reward::gold(gold->amount));
    if (const db::RankReward* diamonds = rankRewardOf(arena.rewardRanking2, rank); counts(diamonds))
        rewards.push_back(Reward::diamond(diamonds->amount));
    const db::RankReward* item = rankRewardOf(arena.rewardRanking3, rank);
    // The item also needs its row in the material table, which supplies the code; without one it
    // is left out whatever its amount.
    if (const db::Material* row = item ? database.material.findById(item->itemId) : nullptr; row && counts(item))
        rewards.push_back(Reward::material(row->code, item->amount));
    return rewards;
}

std::string fightAgo(double seconds) {
    constexpr double kDay = 86400;
    constexpr double kHour = 3600;
    constexpr double kMinute = 60;
    // Fractions are dropped and negative ages become 0, so 0.9 and -5 both give an empty text. The
    // tests then run from the largest unit down: 7300 seconds is past an hour and reads as 2
    // hours.
    const double t = std::max(0.0, std::floor(seconds));
    if (t >= kDay) return fmt::format("({}天前)", static_cast<long>(t / kDay));
    if (t >= kHour) return fmt::format("({}小时前)", static_cast<long>(t / kHour));
    if (t >= kMinute) return fmt::format("({}分前)", static_cast<long>(t / kMinute));
    if (t >= 1) return fmt::format("({}秒前)", static_cast<long>(t));
    return {};
}

}  // namespace ms::PublicMethod
