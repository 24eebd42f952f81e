#pragma once

#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "engine/base/Random.h"

namespace ms::db {
struct StageBase;
}

namespace ms::PublicMethod {

/// What is paid out, or what a preview shows in its place.
enum class DropTable { real, shown };

/// Rolls each drop group once; rewards of one kind and code are added up.
std::vector<Reward> rollDrops(const Database& database, const std::vector<std::string>& dropKeys, Random& random,
                              DropTable table = DropTable::real);
/// A local roll, for display only, of a stage's first three result chests.
std::vector<std::vector<Reward>> getChestsGood(const Database& database, const db::StageBase& stage, Random& random);

/// Adds to the entry of that kind and code, or appends one.
void addReward(std::vector<Reward>& rewards, const Reward& reward);

}  // namespace ms::PublicMethod
