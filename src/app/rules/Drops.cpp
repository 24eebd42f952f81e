/*
 * Turns drop keys into rewards with one random roll for each group found, and adds up repeats as
 * it goes. Chest previews run the same roll on the groups' shown outcomes.
 */
#include "app/rules/Drops.h"

#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Numbers.h"

namespace ms::PublicMethod {

std::vector<Reward> rollDrops(const Database& database, const std::vector<std::string>& dropKeys, Random& random,
                              DropTable table) {
    std::vector<Reward> rewards;
    for (const std::string& key : dropKeys) {
        const db::DropGroup* group = database.dropData.find(key);
        // An unknown key is skipped before the roll, so it uses up no random number.
        if (!group) continue;
        const auto& outcomes = table == DropTable::shown ? group->shown() : group->drop;
        const Reward* reward = db::outcomeOf(outcomes, random.between(1, db::kDropRoll));
        // A roll that meets no outcome adds nothing.
        if (reward) addReward(rewards, *reward);
    }
    return rewards;
}

std::vector<std::vector<Reward>> getChestsGood(const Database& database, const db::StageBase& stage, Random& random) {
    constexpr std::size_t kPreviewedChests = 3;
    std::vector<std::vector<Reward>> chests;
    for (const auto& dropKeys : stage.drop) {
        // A chest whose rolls yield nothing is still added, empty, and keeps its position.
        if (chests.size() < kPreviewedChests) chests.push_back(rollDrops(database, dropKeys, random, DropTable::shown));
    }
    return chests;
}

void addReward(std::vector<Reward>& rewards, const Reward& reward) {
    for (Reward& held : rewards) {
        // Kind and code must both match: 3 and then 5 of one material become a single entry of 8.
        if (held.kind != reward.kind || held.code != reward.code) continue;
        held.count = cappedSum(held.count, reward.count);
        return;
    }
    rewards.push_back(reward);
}

}  // namespace ms::PublicMethod
