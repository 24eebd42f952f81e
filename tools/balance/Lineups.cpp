#include "balance/Lineups.h"

#include <algorithm>
#include <cmath>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/rules/Inventory.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"

namespace ms::balance {
namespace {

// The pace of the campaign: a level a stage for the first ten, then three levels every four stages.
constexpr double kEarlyStages = 10;
constexpr double kLevelsPerStage = 0.75;
// A class takes about nine stages of chests, and every piece of its equipment is worn along the way.
constexpr double kStagesPerClass = 9;
// Stars and units grow to their end over this many stages; units begin after the first chapter.
constexpr double kStagesToFullStars = 150;
constexpr double kUnitsFrom = 16;
constexpr double kStagesToFullUnits = 130;
constexpr double kFurthest = 260;
constexpr int kSearchSteps = 40;

/// The stage after which each station opens; the main seat and the hull are there from the start.
double opensAfter(Station station) {
    switch (station) {
        case Station::machineGun: return 2;
        case Station::control: return 5;
        case Station::repair: return 6;
        case Station::missile: return 8;
        default: return 0;
    }
}

double share(double value) {
    return std::clamp(value, 0.0, 1.0);
}

int along(int first, int last, double part) {
    return first + static_cast<int>(std::lround((last - first) * share(part)));
}

}  // namespace

LineupMaker::LineupMaker(const Database& database) : database_(database) {
    for (const db::Gun& gun : database.guns)
        if (gun.gunPlace) generals_.push_back(&gun);
}

User LineupMaker::playerAt(double progress, const std::vector<int>& preferred) const {
    User user = PublicMethod::newPlayer(database_, 0);
    const double level = std::min(progress, kEarlyStages) + std::max(0.0, progress - kEarlyStages) * kLevelsPerStage;
    user.lv = std::clamp(static_cast<int>(std::lround(level)), 1, static_cast<int>(database_.playData->player.size()));
    user.exp = nth(database_.playData->player, user.lv);
    user.initialTask = true;
    buildShip(user, progress);
    seatGenerals(user, progress, preferred);
    PublicMethod::updateStrength(user, database_);
    return user;
}

User LineupMaker::playerOfPower(double power, const std::vector<int>& preferred) const {
    double low = 0;
    double high = kFurthest;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (playerAt(middle, preferred).power >= power ? high : low) = middle;
    }
    return playerAt(high, preferred);
}

void LineupMaker::buildShip(User& user, double progress) const {
    const double built = share((progress - kUnitsFrom) / kStagesToFullUnits);
    for (const PartKind part : kPartKinds) {
        const bool open = progress > opensAfter(stationOf(part));
        user.position[user.currBase][stationOf(part)] = open;
        user.bases[user.currBase][part].lv =
            open ? along(1, PublicMethod::maxPartLevel(user, database_, part), built) : 0;
    }
}

void LineupMaker::seatGenerals(User& user, double progress, const std::vector<int>& preferred) const {
    std::vector<const db::Gun*> order = generals_;
    std::ranges::stable_partition(order,
                                  [&](const db::Gun* gun) { return std::ranges::count(preferred, gun->type) > 0; });
    user.heros.clear();
    user.equip.clear();
    user.teams = {};
    user.position[user.currBase][Station::mainGeneral] = true;
    auto next = order.begin();
    for (const Seat seat : kSeats) {
        if (progress <= opensAfter(stationOf(seat)) || next == order.end()) continue;
        user.position[user.currBase][stationOf(seat)] = true;
        user.teams[seat] = train(user, **next++, progress);
    }
}

int LineupMaker::train(User& user, const db::Gun& general, double progress) const {
    Hero& hero = PublicMethod::addHero(user, database_, general);
    hero.lv = std::min(user.lv, general.max_lv);
    hero.star = along(general.star, general.highestStar(), (progress - 1) / kStagesToFullStars);
    const double classes = std::max(0.0, progress - 1) / kStagesPerClass;
    const int lastClass = static_cast<int>(general.color.size());
    hero.gradeIndex = std::min(lastClass, 1 + static_cast<int>(classes));
    PublicMethod::unlockSkills(database_, hero);

    // The pieces found so far for the class he is working towards.
    const int worn =
        hero.gradeIndex == lastClass ? kEquipSlots : static_cast<int>((classes - std::floor(classes)) * kEquipSlots);
    const auto& slots = nth(general.equip, hero.gradeIndex);
    const int index = hero.index;
    for (int slot = 0; slot < worn; ++slot)
        if (const db::Equip* item = database_.equip.find(slots[static_cast<std::size_t>(slot)]))
            user.equip[index][static_cast<std::size_t>(slot)] = PublicMethod::addEquip(user, database_, *item).index;
    return index;
}

}  // namespace ms::balance
