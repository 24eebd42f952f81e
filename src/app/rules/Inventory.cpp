/*
 * Creates a new player and moves rewards, generals, items and materials into and out of the
 * record. `grant` sends a reward to its branch: currencies go into a counter, the rest through
 * `grantExp`, `grantMaterial` or `grantEquipment`. Gaining a general, an item or a player level
 * also reports to `updateTask`, which a direct write to the containers would skip. New generals,
 * items and stacks are numbered above the highest known index.
 */
#include "app/rules/Inventory.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/Bag.h"
#include "app/rules/Energy.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/Snapshots.h"
#include "app/rules/TeamPower.h"

namespace ms::PublicMethod {
namespace {

constexpr std::string_view kStarterGeneral = "zhangfei_101_1";
constexpr int kStartingGold = 2000;
constexpr int kStartingDiamonds = 100;

/// Far beyond any bag; keeps an absurd count from exhausting the memory.
constexpr std::size_t kMostStacks = 10'000;

/// Every part at level 1 in its plain variant.
MotherBase startingBase(const Database& database, const std::string& motherCode) {
    MotherBase base;
    for (const PartKind kind : kPartKinds) {
        base[kind].lv = 1;
        const db::ShipRemould* row = findRemould(database, motherCode, stationOf(kind));
        if (!row) continue;
        base[kind].remould.resize(row->res.size());
        base[kind].remould.front() = {.hpindex = row->res.front().front(), .Isremould = true};
    }
    return base;
}

/// Moves as much of `count` as fits into the stack, and gives the rest.
int fillStack(MaterialStack& stack, const db::Material& row, int count) {
    // With a limit of 99, 95 held and 10 to add, 4 move and 6 are returned. A stack above its
    // limit takes nothing. `count` must not be negative, as `std::clamp` needs its bounds in
    // order.
    const int moved = std::clamp(row.limit - stack.materialNum, 0, count);
    stack.materialNum += moved;
    return count - moved;
}

void grantMaterial(User& user, const Database& database, const db::Material& row, int count) {
    // Topping up every stack first keeps the bag from filling with half-empty ones.
    for (MaterialStack& stack : user.material) {
        if (stack.materialId == row.id) count = fillStack(stack, row, count);
    }
    // By itself `addMaterial` tops up only the first stack of a material; here it gets just what
    // no stack could take, and returns at once when that is 0.
    addMaterial(user, database, row.id, count);
}

void grantEquipment(User& user, const Database& database, const db::Equip& row, int count) {
    for (int made = 0; made < count; ++made) addEquip(user, database, row);
}

// With thresholds 0, 100 and 250, a level 1 player with 90 who gains 200 is cut to 250 and ends at
// level 3, with two talent points and two portions of `upgradeGas`. The threshold list must not be
// empty.
void grantExp(User& user, const Database& database, int exp) {
    const std::vector<int>& thresholds = database.playData->player;
    user.exp = std::min(cappedSum(user.exp, exp), thresholds.back());
    while (user.lv < std::ssize(thresholds) && user.exp >= nth(thresholds, user.lv + 1)) {
        ++user.lv;
        ++user.sumTalent;
        ++user.currTalent;
        user.energy.count = cappedSum(user.energy.count, database.globle->upgradeGas);
        // Reported inside the loop, so each level passed is seen even when one reward gives
        // several.
        updateTask(user, database, TaskCode::playerLevel, {.lv = user.lv});
    }
}

}  // namespace

User newPlayer(const Database& database, double now) {
    User user;
    user.lv = 1;
    user.money = kStartingGold;
    user.diamond = kStartingDiamonds;
    user.energy = {.count = database.globle->initialGas, .cd = energyPeriod(user, database), .now = now};
    user.skillPointNum = database.globle->fristSkillPo;

    user.bases[user.currBase] = startingBase(database, user.currBase);
    user.position[user.currBase][Station::mainGeneral] = true;
    user.position[user.currBase][Station::hull] = true;
    user.teams[Seat::mainGeneral] = addHero(user, database, database.guns.at(kStarterGeneral)).index;
    updateStrength(user, database);
    return user;
}

void putHero(User& user, const Database& database, const Hero& hero) {
    user.heros[hero.index] = hero;
    updateTask(user, database, TaskCode::generalGained);
    updateTask(user, database, TaskCode::generalOfStar, {.star = hero.star});
}

Hero& addHero(User& user, const Database& database, const db::Gun& row) {
    Hero hero{.index = user.heros.empty() ? 1 : user.heros.rbegin()->first + 1, .id = row.code, .star = row.star};
    for (const db::GunSkill& skill : database.gunSkill) {
        if (skill.generalType() == row.type) hero.skills.push_back({.skillID = skill.id});
    }
    // `unlockSkills` makes the first levelled skill the active one, so sorting first gives that
    // place to the unlocked skill with the lowest id.
    std::ranges::sort(hero.skills, {}, &SkillLevel::skillID);
    unlockSkills(database, hero);
    // Copies the general into the record, so his skills must be complete by now; the reference
    // returned below is to the stored copy.
    putHero(user, database, hero);
    return user.heros[hero.index];
}

// Calling this again is harmless to progress: skills that have a level and an active skill already
// chosen stay as they are. A first `star` entry of 2 keeps a skill at 0 while `gradeIndex` is 1
// and gives it level 1 once that reaches 2.
void unlockSkills(const Database& database, Hero& hero) {
    for (SkillLevel& skill : hero.skills) {
        const db::GunSkill* row = database.gunSkill.find(skill.skillID);
        if (skill.skillLv == 0 && row && nth(row->star, 1) <= hero.gradeIndex) skill.skillLv = 1;
        if (skill.skillLv > 0 && hero.activeSkillID == 0) hero.activeSkillID = skill.skillID;
    }
}

// Returns true for a new item and false when one with the same index was overwritten, which
// reports no task progress.
bool putEquip(User& user, const Database& database, const EquipItem& item) {
    if (EquipItem* known = user.findItem(item.index)) {
        *known = item;
        return false;
    }
    user.gunEquip.push_back(item);
    // Stays at or above each index put in here, so that `addEquip` can take the next number as
    // unused and find its item at the back.
    user.lastItemIndex = std::max(user.lastItemIndex, item.index);
    updateTask(user, database, TaskCode::itemOfStar, {.star = database.equip.atId(item.equipId).star});
    return true;
}

EquipItem& addEquip(User& user, const Database& database, const db::Equip& row) {
    putEquip(user, database, {.index = user.lastItemIndex + 1, .equipId = row.id, .equipCode = row.code});
    updateTask(user, database, TaskCode::itemsGained, {.equip = 1});
    return user.gunEquip.back();
}

// Slots are cleared as well, 0 meaning empty, so no general keeps the index of a removed item.
// `lastItemIndex` is not lowered, so `addEquip` does not give the number out again.
bool removeEquip(User& user, int itemIndex) {
    for (auto& [heroIndex, slots] : user.equip) std::ranges::replace(slots, itemIndex, 0);
    return std::erase_if(user.gunEquip, [&](const EquipItem& item) { return item.index == itemIndex; }) > 0;
}

void addMaterial(User& user, const Database& database, int materialId, int count) {
    const db::Material* row = database.material.findById(materialId);
    if (!row || count <= 0) return;
    const auto first = std::ranges::find(user.material, materialId, &MaterialStack::materialId);
    if (first != user.material.end()) count = fillStack(*first, *row, count);

    // With a limit of 99, 250 pieces put into an empty bag make stacks of 99, 99 and 52. Once the
    // cap on stacks is reached, the rest is dropped without notice.
    while (count > 0 && user.material.size() < kMostStacks) {
        // Counting the stacks would give a taken index again once one has been emptied.
        const int index =
            user.material.empty() ? 1 : std::ranges::max(user.material, {}, &MaterialStack::index).index + 1;
        user.material.push_back({.index = index, .materialId = materialId, .materialCode = row->code});
        count = fillStack(user.material.back(), *row, count);
    }
}

void consumeMaterial(User& user, int materialId, int count) {
    for (auto stack = user.material.begin(); stack != user.material.end() && count > 0;) {
        // A set `maxNum` replaces the held number before anything is taken. This also happens to
        // stacks of other materials on the way, but not to those after the point where `count`
        // reaches 0.
        if (stack->maxNum) stack->materialNum = *stack->maxNum;
        stack->maxNum.reset();
        const bool gives = stack->materialId == materialId;
        const int taken = gives ? std::min(count, stack->materialNum) : 0;
        stack->materialNum -= taken;
        count -= taken;
        // `erase` gives the stack after the removed one, so none is skipped. Taking 7 from stacks
        // of 5 and 8 removes the first and leaves 6 in the second.
        stack = gives && stack->materialNum == 0 ? user.material.erase(stack) : stack + 1;
    }
}

// All or nothing: the total is checked first, since `consumeMaterial` would take what there is and
// stop short. A count of 0 succeeds and changes nothing.
bool takeMaterial(User& user, int materialId, int count) {
    if (count < 0 || getMaterialNum(user, materialId) < count) return false;
    consumeMaterial(user, materialId, count);
    return true;
}

void grant(User& user, const Database& database, const Reward& reward) {
    if (reward.count <= 0) return;
    // The capped sum keeps a large reward from overflowing the counter; no other maximum, such as
    // one for energy, is applied here.
    const auto addTo = [&](int& held) { held = cappedSum(held, reward.count); };
    switch (reward.kind) {
        case RewardKind::gold: return addTo(user.money);
        case RewardKind::diamond: return addTo(user.diamond);
        case RewardKind::energy: return addTo(user.energy.count);
        case RewardKind::collide: return addTo(user.collide);
        case RewardKind::playerExp: return grantExp(user, database, reward.count);
        case RewardKind::material:
            return grantMaterial(user, database, database.material.at(reward.code), reward.count);
        case RewardKind::equipment: return grantEquipment(user, database, database.equip.at(reward.code), reward.count);
    }
}

}  // namespace ms::PublicMethod
