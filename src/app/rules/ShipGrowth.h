#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/db/ShipRows.h"
#include "app/user/User.h"

// Feeding materials to a mothership unit and remoulding it: the sums, the level walks and the prices that both the
// screens and the server read.

namespace ms::PublicMethod {

/// A count of one material fed to a unit.
struct PartFeed {
    int materialId = 0;
    int count = 0;
};

struct FeedTotal {
    int exp = 0;
    int gold = 0;         ///< After the upgrade-cost talent.
    bool payable = true;  ///< false when the gold, before the talent, is more than any purse holds
};

/// Materials without a row or an energy give nothing. The sums stop at the top of the range.
FeedTotal feedTotal(const User& user, const Database& database, const std::vector<PartFeed>& feeds);

/// What an upgrade with these feeds leaves the unit at. The screen's preview and the server's upgrade both read it,
/// so the level shown before paying is the level that the payment buys.
struct FeedOutcome {
    FeedTotal total;
    int exp = 0;    ///< The unit's exp afterwards, kept at the top level's threshold.
    int level = 0;  ///< The highest level that exp reaches with every gate on the way passed.
};
FeedOutcome feedOutcome(const User& user, const Database& database, PartKind part, const std::vector<PartFeed>& feeds);
/// The next level's stage gate fails, so feeding would raise no level; false at the top.
bool nextLevelBlocked(const User& user, const Database& database, PartKind part);

/// The highest level whose threshold `exp` reaches with every gate on the way passed.
int levelForExp(const User& user, const Database& database, PartKind part, int exp);
/// The level that the dock shows after feeding, for the unit's exp plus what the slots hold: the first level whose
/// threshold the total does not pass (the next level while it passes none), unless the total passes a threshold whose
/// gate fails, which holds it at the level before.
int levelAfterFeeding(const User& user, const Database& database, PartKind part, int total);
/// The last level before the first gate that fails, or the top level.
int reachableLevel(const User& user, const Database& database, PartKind part);

/// A stack placed in a feed slot; the stack itself keeps its count until the server takes it.
struct FeedPick {
    int stackIndex = 0;
    int materialId = 0;
    int count = 0;
};

/// The exp still wanted to reach the level before the next gate that fails; 0 or less when none is.
int autoFillNeed(const User& user, const Database& database, PartKind part);
/// Up to three material stacks, the highest types first, in slot order, that together reach the level before the next
/// gate that fails: empty when nothing is needed. `stacks` are in the grid's order, which breaks ties.
std::vector<FeedPick> autoFill(const User& user, const Database& database, PartKind part,
                               const std::vector<const MaterialStack*>& stacks);

/// The part that a station stands for, or none for the main seat.
std::optional<PartKind> partAt(Station station);

/// The unit's remould row on the active mothership, or null (always for the Sparta part).
const db::ShipRemould* remouldRow(const User& user, const Database& database, PartKind part);
/// 1-based, or none when the part id is no variant of the row.
std::optional<int> variantOf(const db::ShipRemould& row, int partId);
/// A variant's price after the remould-cost talent, each figure rounded up on its own.
db::RemouldPrice remouldPrice(const User& user, const Database& database, const db::RemouldPrice& price);

enum class VariantLock { none, vip, stage };
/// What keeps a variant from being bought; variant 1 needs no VIP level.
VariantLock variantLock(const User& user, const db::ShipRemould& row, int variant);

/// Puts a bought variant into the first empty entry of the unit's list.
void addVariant(MotherPart& part, int partId);
/// Makes the variant the only one in use.
void activateVariant(MotherPart& part, int partId);
bool ownsVariant(const MotherPart& part, int partId);

}  // namespace ms::PublicMethod
