/*
 * Holds the rules for raising the parts of the mothership and for changing their variants. Feeding
 * turns materials into experience and gold, caps the experience, and then climbs the levels as far
 * as thresholds and gates allow. autoFill works the other way, from the experience still missing
 * to the stacks that supply it. The variant functions read the remould rows and edit a part's list
 * of owned variants. Levels and experience are only computed here, so storing them is left to the
 * caller.
 */
#include "app/rules/ShipGrowth.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <tuple>

#include "app/db/ItemRows.h"
#include "app/rules/Numbers.h"
#include "app/rules/Snapshots.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/TeamPower.h"

namespace ms::PublicMethod {
namespace {

// A level without an entry counts as closed.
bool gatePasses(const User& user, const Database& database, PartKind part, int level) {
    const db::PartLevel* entry = getNextLvCond(user, database, part, level);
    return entry && passesPartUpgradeGate(user, entry->gate);
}

int threshold(const User& user, const Database& database, PartKind part, int level) {
    const db::PartLevel* entry = getNextLvCond(user, database, part, level);
    return entry ? entry->threshold : 0;
}

}  // namespace

FeedTotal feedTotal(const User& user, const Database& database, const std::vector<PartFeed>& feeds) {
    // Summed in 64 bits, since a count times a row's value can pass the range of an int.
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    for (const PartFeed& feed : feeds) {
        const db::Material* row = database.material.findById(feed.materialId);
        // Materials that give no energy cost no gold here either.
        if (!row || row->energy <= 0 || feed.count <= 0) continue;
        exp += std::int64_t{feed.count} * row->energy;
        gold += std::int64_t{feed.count} * row->consumeGold;
    }
    const auto capped = [](std::int64_t value) { return static_cast<int>(std::min<std::int64_t>(value, INT_MAX)); };
    // The discount applies to the capped gold, and the last value tells whether the sum before the
    // discount still fitted an int.
    return {capped(exp), TalentCommFun::withDiscount(database, user.talent, Talent::upgradeCost, capped(gold)),
            gold <= INT_MAX};
}

FeedOutcome feedOutcome(const User& user, const Database& database, PartKind part, const std::vector<PartFeed>& feeds) {
    FeedOutcome outcome{feedTotal(user, database, feeds)};
    const int before = user.base()[part].exp;
    const int top = maxPartLevel(user, database, part);
    // Beyond the top level's threshold the experience would count for nothing.
    const int cap = std::max(threshold(user, database, part, top), before);
    // With a top threshold of 1000, 900 plus 300 stops at 1000. A part that already has 1100 stays
    // there, because the cap is never below what it had.
    outcome.exp = std::min(cappedSum(before, outcome.total.exp), cap);
    outcome.level = levelForExp(user, database, part, outcome.exp);
    return outcome;
}

// Looks at the gate alone, whatever the experience; at the top level nothing counts as blocked.
bool nextLevelBlocked(const User& user, const Database& database, PartKind part) {
    const int level = user.base()[part].lv;
    return level < maxPartLevel(user, database, part) && !gatePasses(user, database, part, level + 1);
}

// Climbs one level at a time, so a closed gate also holds back the levels behind it. From level 1,
// with thresholds of 100, 250 and 450 for levels 2 to 4 and open gates, 300 experience reaches
// level 3.
int levelForExp(const User& user, const Database& database, PartKind part, int exp) {
    int level = user.base()[part].lv;
    const int top = maxPartLevel(user, database, part);
    while (level < top && exp >= threshold(user, database, part, level + 1) &&
           gatePasses(user, database, part, level + 1)) {
        ++level;
    }
    return level;
}

// Gives the level that the total is filling, not the one it has completed: where levelForExp gives
// 3 for a total of 300 and thresholds of 250 and 450 at levels 3 and 4, this gives 4.
int levelAfterFeeding(const User& user, const Database& database, PartKind part, int total) {
    const int from = user.base()[part].lv;
    const int top = maxPartLevel(user, database, part);
    for (int level = from; level <= top; ++level) {
        // The threshold is tested before the gate, so the level being filled may itself have a
        // closed gate. A total within the current level's threshold points to the next level, and
        // the top limits that.
        if (total <= threshold(user, database, part, level)) return std::min(level == from ? from + 1 : level, top);
        if (!gatePasses(user, database, part, level)) return level - 1;
    }
    return top;
}

// Gates alone decide here; experience plays no part.
int reachableLevel(const User& user, const Database& database, PartKind part) {
    const int top = maxPartLevel(user, database, part);
    for (int level = user.base()[part].lv; level <= top; ++level) {
        if (!gatePasses(user, database, part, level)) return level - 1;
    }
    return top;
}

// Zero or less when the part already has the experience for its reachable level.
int autoFillNeed(const User& user, const Database& database, PartKind part) {
    return threshold(user, database, part, reachableLevel(user, database, part)) - user.base()[part].exp;
}

std::vector<FeedPick> autoFill(const User& user, const Database& database, PartKind part,
                               const std::vector<const MaterialStack*>& stacks) {
    constexpr std::size_t kSlots = 3;
    int need = autoFillNeed(user, database, part);
    if (need <= 0) return {};

    std::vector<std::pair<const MaterialStack*, const db::Material*>> pool;
    for (const MaterialStack* stack : stacks) {
        const db::Material* row = database.material.findById(stack->materialId);
        if (row && row->energy > 0 && stack->materialNum > 0) pool.emplace_back(stack, row);
    }
    // The highest type first, then the lowest star and energy, so that the rare stacks are kept; stable, so the
    // grid order breaks ties.
    std::ranges::stable_sort(pool, {}, [](const auto& entry) {
        return std::tuple{-static_cast<int>(entry.second->type), entry.second->star, entry.second->energy};
    });
    // Cut before the second sort: the first order decides which stacks are used, the second only
    // in what sequence.
    if (pool.size() > kSlots) pool.resize(kSlots);
    // The stack with the most energy in total goes first, multiplied in 64 bits.
    std::ranges::stable_sort(pool, std::greater{}, [](const auto& entry) {
        return std::int64_t{entry.second->energy} * entry.first->materialNum;
    });

    std::vector<FeedPick> picks;
    for (const auto& [stack, row] : pool) {
        if (need <= 0) break;
        // Rounds up, so the last pick may overshoot by less than one unit. For a need of 250, two
        // units of 100 leave 50, and then (50 + 29) / 30 = 2 units of 30 cover it.
        const int units = (need + row->energy - 1) / row->energy;
        const int count = std::min(units, stack->materialNum);
        need -= row->energy * count;
        picks.push_back({stack->index, stack->materialId, count});
    }
    return picks;
}

// The inverse of stationOf; empty for a station that belongs to no part.
std::optional<PartKind> partAt(Station station) {
    for (const PartKind part : kPartKinds) {
        if (stationOf(part) == station) return part;
    }
    return {};
}

// Sparta is answered with null before its station is looked up.
const db::ShipRemould* remouldRow(const User& user, const Database& database, PartKind part) {
    return part == PartKind::sparta ? nullptr : findRemould(database, user.currBase, stationOf(part));
}

// Variants are numbered from 1: a match in the third entry of res gives 3.
std::optional<int> variantOf(const db::ShipRemould& row, int partId) {
    for (std::size_t i = 0; i < row.res.size(); ++i) {
        if (!row.res[i].empty() && row.res[i].front() == partId) return static_cast<int>(i) + 1;
    }
    return {};
}

db::RemouldPrice remouldPrice(const User& user, const Database& database, const db::RemouldPrice& price) {
    const auto off = [&](int value) {
        return TalentCommFun::withDiscount(database, user.talent, Talent::remouldCost, value);
    };
    return {off(price.gold), off(price.shards), off(price.diamonds)};
}

VariantLock variantLock(const User& user, const db::ShipRemould& row, int variant) {
    // The first variant needs no VIP level, but its stage is still checked. When both conditions
    // fail, the VIP lock is the one reported.
    if (variant != 1 && nth(row.vipLv, variant) > user.vipLv) return VariantLock::vip;
    if (!clearance(user, nth(row.passId, variant))) return VariantLock::stage;
    return VariantLock::none;
}

// Fills a blank entry before the list grows. The variant is owned but not active afterwards;
// activateVariant is a separate step.
void addVariant(MotherPart& part, int partId) {
    const auto empty =
        std::ranges::find_if(part.remould, [](const Remould& entry) { return entry.hpindex == 0 && !entry.Isremould; });
    if (empty != part.remould.end()) {
        empty->hpindex = partId;
    } else {
        part.remould.push_back({partId, false});
    }
}

void activateVariant(MotherPart& part, int partId) {
    // Switches the others off in the same pass, so an id that is not in the list leaves no variant
    // active.
    for (Remould& entry : part.remould) entry.Isremould = entry.hpindex == partId;
}

bool ownsVariant(const MotherPart& part, int partId) {
    // An hpindex of 0 marks a blank entry, so 0 must not pass for an owned variant.
    return partId != 0 &&
           std::ranges::any_of(part.remould, [&](const Remould& entry) { return entry.hpindex == partId; });
}

}  // namespace ms::PublicMethod
