#pragma once

#include <optional>
#include <string>

#include "app/db/Database.h"
#include "app/db/StageRows.h"

namespace ms {

/// How a star condition is shown.
struct StarText {
    std::string text;
    int base = 0;  ///< Where its progress starts: 100 for one that counts down from full.
};

/// The battle keeps two tables of kills, keyed by the kind of the last hit: by element or bomb, and by general.
enum class KillTable { container, generals };

struct KillCounter {
    KillTable table = KillTable::container;
    int key = 0;  ///< The kill id that the condition counts.

    bool operator==(const KillCounter&) const = default;
};

}  // namespace ms

namespace ms::PublicMethod {

/// `friendlyGroups` is the battle's own count, or `getMonsterNum` outside a battle.
StarText getStarConditions(const Database& database, const db::StarCondition& condition, int friendlyGroups);
/// The counter that the battle must start at 0 for the condition; nothing for one that counts no kind of kill.
std::optional<KillCounter> killCounterOf(const db::StarCondition& condition);
/// The description of kills by a general type, followed by the count.
std::string getStarDes(const Database& database, int generalType, std::optional<int> count = {});
/// The number of friendly groups in a stage's script.
int getMonsterNum(const Database& database, const db::StageBase& stage);

}  // namespace ms::PublicMethod
