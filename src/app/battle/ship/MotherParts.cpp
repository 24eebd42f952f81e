/*
 * Switches the ship's firing stations on and off, works out what a repair period heals, and
 * handles the duel's weak points and hit point reports. The switches keep the ship's own on-flags
 * in step with the stations, and hiding stores their states for a later restore. The duel methods
 * write numbered entries to the action queue.
 */
#include <cmath>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"

// The ship's switches of its firing stations, its repair amount, and what it does only in duels.

namespace ms::battle {

// Stations

void Mother::setGunActive(bool on) {
    // A ram keeps its own record of what to switch back on; a tap still works meanwhile.
    if (!iscrash) is_gunactive_ = on;
    // An unchanged state is not passed on, because setActive(true) would throw an engaged station
    // back to standby and lose its target.
    if (MotherEquip* station = part(StationKind::machineGun); station && station->isActive() != on)
        station->setActive(on);
}

void Mother::setBatteryActive(bool on) {
    if (!iscrash) is_batteryactive_ = on;
    if (MotherEquip* station = part(StationKind::battery); station && station->isActive() != on) station->setActive(on);
}

bool Mother::isGunActive() const {
    const MotherEquip* station = part(StationKind::machineGun);
    return station && station->isActive();
}

bool Mother::isBatteryActive() const {
    const MotherEquip* station = part(StationKind::battery);
    return station && station->isActive();
}

void Mother::setHidGunAndBattery(bool restore) {
    if (!restore) {
        // The states must be read before the two switches below, after which both would read as
        // off.
        hidden_ = {isGunActive(), isBatteryActive()};
        setGunActive(false);
        setBatteryActive(false);
        return;
    }
    // Only what was on comes back, and clearing the record makes a second restore do nothing.
    if (!hidden_) return;
    if (hidden_->first) setGunActive(true);
    if (hidden_->second) setBatteryActive(true);
    hidden_.reset();
}

// Sums the lineup's repair, each fighter scaled by its star, and adds the station's own. Fighters
// giving 40 and 60 * 1.5 with a station of 20 make 150; a seat bonus of 0.1 gives 165, the hull's
// 10 gives 175, and a buff of 0.2 ends at 210. The hull's share is left out of the seat bonus.
double Mother::upBaseAttribute(int kind, int level) const {
    constexpr int kRepair = 5;
    if (kind != kRepair) return 0;
    const Database& db = map->context().db;
    double amount = 0;
    for (const std::optional<Fighter>& fighter : loadout_.teams) {
        if (!fighter) continue;
        const db::Gun* row = db.guns.find(fighter->id);
        if (!row) continue;
        const db::Attributes* star = findNth(row->starRadio, fighter->star);
        amount +=
            PublicMethod::gunAttribute(db, loadout_.talent, *fighter, Attribute::repair) * (star ? star->recovery : 1);
    }
    const db::MotherShipEquip* station = db.motherShipEquip.find(data_->equipRepair);
    const double* own = station ? findNth(station->hpRec, level) : nullptr;
    amount += own ? *own : 0;
    if (gun(Seat::repair))
        amount = amount * (1 + PublicMethod::seatBonus(db, loadout_, Seat::repair)) + data_->hpRec;
    else
        amount += data_->hpRec;
    return std::round(amount * (1 + PublicMethod::gunSkillAttr(db, loadout_, TeamBuff::repair)));
}

// Duels

void Mother::showFoible(double dt) {
    const db::ArenaEvent* event = map->pvp().arenaEvent;
    // A positive interval is also what lets the loop below end; time left over counts towards the
    // next draw.
    if (map->pvp().foibleInterval <= 0 || !event) return;
    pvpExitTime += dt;
    while (pvpExitTime >= map->pvp().foibleInterval) {
        pvpExitTime -= map->pvp().foibleInterval;
        spawnWeakPoints(*event);
    }
}

void Mother::spawnWeakPoints(const db::ArenaEvent& event) {
    const User& user = map->context().user;
    std::vector<WeakPointSpawn> spawned;
    const db::WeaknessGroup* group =
        event.weaknessGroup.empty() ? nullptr
                                    : map->context().db.weaknessGroup.find(map->random().pick(event.weaknessGroup));
    // Without a known opponent this side drives; otherwise it does so unless the opponent is the
    // host. The group is picked before this is tested, so both sides use up a random draw.
    const bool drives = !user.otherUser || !user.otherUser->isHost;
    if (group && drives) {
        const bool player = side_ == Side::player;
        const HashId id = player ? user.userHashID : (user.otherUser ? user.otherUser->userId : HashId{});
        const double reference = map->scene ? (player ? map->scene->maxHp : map->scene->otherMaxHp) : 0;
        // Hit points follow the full hull of the ship's own side: 2000 at a ratio of 0.05 gives
        // 100.
        const double points = reference * event.weaknessRatio;
        for (const db::WeakPoint& point : group->group) {
            // The opponent's points are mirrored across the screen, while the report below keeps
            // the row's unmirrored place.
            const Vec2 at = player ? point.place : Vec2{screen::width - point.place.x, point.place.y};
            map->refreshMonster(point.monster, at, camp(), points);
            if (!id.empty()) spawned.push_back({id, point.monster, point.place, points});
        }
    }
    // Both sides report every draw, an empty one included; only the driving side fills it.
    if (ActionQueue* queue = actions()) queue->foible.push_back({queue->next(), std::move(spawned)});
}

void Mother::sendPvpMotherHp() {
    ActionQueue* queue = actions();
    if (!queue || !map->context().user.otherUser) return;
    HullAction report{queue->next()};
    // Either ship reports both hulls; one that is gone leaves its fields at their defaults.
    if (const Mother* own = map->mother.get()) report.hp = own->hp, report.maxHp = own->maxhp;
    if (const Mother* other = map->otherMother.get()) report.otherHp = other->hp, report.otherMaxHp = other->maxhp;
    queue->moherHpArr.push_back(report);
}

}  // namespace ms::battle
