// The few things that rows work out for themselves.

#include <algorithm>

#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/ShopRows.h"
#include "app/db/TextRows.h"
#include "engine/base/OneBased.h"

namespace ms::db {
namespace {

// A count of zero or less adds no entry, so an amount that a row leaves at 0 never shows up as an
// empty reward.
void addAmount(std::vector<Reward>& rewards, RewardKind kind, int count) {
    if (count > 0) rewards.push_back({kind, {}, count});
}

void addAll(std::vector<Reward>& rewards, const std::vector<Reward>& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

}  // namespace

// A level without an entry of its own falls back on the first bullet.
const std::string& Gun::bulletAt(int level) const {
    const std::string* own = findNth(bullet, level);
    return own ? *own : nth(bullet, 1);
}

// The list comes first, then the two single codes if set. Duplicates are kept.
std::vector<std::string> BulletRow::children() const {
    std::vector<std::string> codes = special.bullets;
    if (!special.bullet.empty()) codes.push_back(special.bullet);
    if (!special.splitBullet.empty()) codes.push_back(special.splitBullet);
    return codes;
}

// The first threshold above the roll wins, so thresholds must ascend. With 3000 and 5000, a roll
// of 2999 takes the first outcome, 3000 the second, and 5000 gives null. The result points into
// `outcomes` and lives no longer than that list.
const Reward* outcomeOf(const std::vector<DropOutcome>& outcomes, int roll) {
    const auto found = std::ranges::find_if(outcomes, [&](const DropOutcome& each) { return each.threshold > roll; });
    return found == outcomes.end() ? nullptr : &found->reward;
}

std::vector<Reward> GiftRecharge::rewards() const {
    // Here the reward is as many diamonds as `recharge` says; the row's other reward fields are
    // ignored.
    if (type == EventType::firstOfTier) return {Reward::diamond(recharge)};
    std::vector<Reward> all;
    // Pointers spare copying the milestones; one that is not set adds nothing.
    for (const auto* milestone : {&playerLv, &landDays, &equipsDiscount, &cumuDay}) {
        if (*milestone) addAll(all, (*milestone)->items);
    }
    addAmount(all, RewardKind::gold, gold);
    addAmount(all, RewardKind::diamond, diamonds);
    addAmount(all, RewardKind::energy, energy);
    addAll(all, materials);
    addAll(all, equips);
    return all;
}

std::vector<Reward> Mission::rewards() const {
    std::vector<Reward> all;
    addAmount(all, RewardKind::gold, rewardGold);
    addAmount(all, RewardKind::diamond, rewardDiamond);
    addAmount(all, RewardKind::energy, rewardEnergy);
    addAmount(all, RewardKind::collide, collide);
    addAmount(all, RewardKind::playerExp, playerExp);
    // Unlike the amounts above, items are added whatever their count.
    for (const ItemCount& item : rewardGoodsCode) all.push_back(Reward::material(item.code, item.count));
    for (const ItemCount& item : rewardEquipCode) all.push_back(Reward::equipment(item.code, item.count));
    return all;
}

std::vector<Reward> CheckBox::rewards() const {
    std::vector<Reward> all;
    addAmount(all, RewardKind::gold, reward01);
    addAmount(all, RewardKind::diamond, reward02);
    // Only the field tells the kind: the third and fourth are materials, the fifth an equipment.
    if (reward03) all.push_back(Reward::material(reward03->code, reward03->count));
    if (reward04) all.push_back(Reward::material(reward04->code, reward04->count));
    if (reward05) all.push_back(Reward::equipment(reward05->code, reward05->count));
    return all;
}

std::string MusicData::path(std::string_view group, std::string_view key) const {
    if (const auto sounds = groups.find(group); sounds != groups.end()) {
        const auto file = sounds->second.find(key);
        // A listed sound with an empty file name yields an empty path; only an unlisted group or
        // key throws.
        if (file != sounds->second.end()) return file->second.empty() ? "" : "music/" + file->second;
    }
    throw Error("Music has no sound {}.{}", group, key);
}

}  // namespace ms::db
