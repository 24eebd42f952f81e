/*
 * Applies the opponent's recorded actions to the local battlefield. A batch is walked by order
 * number, and each record goes to the overload for its type, which checks the values first and
 * then changes the ships, guns, units or pickups of the map. Since both players see themselves on
 * the same side, x positions are mirrored, camps are swapped and the two ships' hit points change
 * places. Only a laser request produces something to send back: a grant put into the map's action
 * queue.
 */
#include "app/pvp/BatchApplier.h"

#include <cmath>

#include "app/battle/Map.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/MotherEquip.h"
#include "app/battle/ship/OtherMother.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/pvp/LiveHost.h"
#include "app/user/User.h"

namespace ms {
namespace {

using battle::Camp;
using battle::Layer;

constexpr int kSummonedUnit = 1;
constexpr int kMonster = 2;

// NaN and infinity would pass or slip through ordinary comparisons and then spread into positions
// and hit points, so records are tested with this first.
bool finite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

/// The receiver's own side is camp 3 and the sender's camp 4, so the sender's camps swap.
std::optional<Camp> mirrored(int camp) {
    if (camp == static_cast<int>(Camp::own)) return Camp::opponent;
    if (camp == static_cast<int>(Camp::opponent)) return Camp::own;
    return std::nullopt;
}

// With a width of 1280, x 300 on the sender's screen is 980 here; y stays as it is.
double mirroredX(double x) {
    return BatchApplier::kScreenWidth - x;
}

}  // namespace

void BatchApplier::apply(const Message& message) {
    if (const auto batch = message.as<msg::PvpSynchronizationData>()) return apply(*batch);
    // A group or aim that arrives alone has no neighbours to be ordered against, so its order
    // number is just 0.
    if (const auto spots = message.as<msg::WeaknessClient>()) return apply(msg::WeakPointsRecord{0, spots->sFoible});
    if (const auto aim = message.as<msg::AttackpointClient>())
        apply(msg::AttackRecord{0, aim->isAttack, aim->posx, aim->posy});
}

void BatchApplier::apply(const msg::PvpSynchronizationData& batch) {
    // The number of records bounds the loop below, so a huge order number in a message cannot
    // lengthen it. Numbers are expected to run from 1 to this count; a record numbered outside
    // that range is not applied.
    const std::size_t count = batch.sData.size() + batch.attack.size() + batch.gunSkill.size() +
                              batch.storageSkill.size() + batch.motherHp.size() + batch.neuMonster.size() +
                              batch.changeHorses.size() + batch.suspeSkill.size() + batch.gunAtk.size() +
                              batch.batteryAtk.size();
    // Tells whether the list held that number, so that the chain of || below stops at the first
    // list that does. If two records share a number, only the first one found is applied.
    const auto applyFirst = [&](int order, const auto& list) {
        const auto found = std::ranges::find(list, order, [](const auto& record) { return record.order; });
        if (found == list.end()) return false;
        apply(*found);
        return true;
    };
    // Going by number keeps the sequence across lists: an aim 1, a death 2 and an aim 3 are
    // applied in that order, although both aims sit in one list.
    for (int order = 1; order <= static_cast<int>(count); ++order) {
        applyFirst(order, batch.sData) || applyFirst(order, batch.attack) || applyFirst(order, batch.gunSkill) ||
            applyFirst(order, batch.storageSkill) || applyFirst(order, batch.motherHp) ||
            applyFirst(order, batch.neuMonster) || applyFirst(order, batch.changeHorses) ||
            applyFirst(order, batch.suspeSkill) || applyFirst(order, batch.gunAtk) ||
            applyFirst(order, batch.batteryAtk);
    }
}

void BatchApplier::apply(const msg::WeakPointsRecord& record) {
    for (const msg::WeakPointSpot& spot : record.sFoible) {
        // A bad spot is skipped by itself; the rest of its group still appears.
        if (!database_.monsters.contains(spot.code) || !finite({spot.x, spot.y, spot.hp}) || spot.hp <= 0) continue;
        // The spot names the player whose ship carries it. On this player's own ship x is used as
        // sent, and on the opponent's it is mirrored.
        const bool onOwnShip = spot.userID == user_.userHashID;
        map_.refreshMonster(spot.code, {onOwnShip ? spot.x : mirroredX(spot.x), spot.y},
                            onOwnShip ? Camp::own : Camp::opponent, spot.hp);
    }
}

void BatchApplier::apply(const msg::AttackRecord& record) {
    battle::OtherMother* ship = map_.otherMother.get();
    if (!ship || !finite({record.posx, record.posy})) return;
    // Exactly 1 means firing; any other value stops the attack.
    if (record.isAttack == 1) {
        ship->setAttack({mirroredX(record.posx), record.posy});
    } else {
        ship->setStopAttack();
    }
}

void BatchApplier::apply(const msg::GunSkillRecord& record) {
    if (record.skillType == 1 && database_.bullets.contains(record.bulletCode)) map_.queueGunSkill(record.bulletCode);
}

void BatchApplier::apply(const msg::StorageRecord& record) {
    battle::OtherMother* ship = map_.otherMother.get();
    if (!ship || !finite({record.value}) || record.layer < 0 || record.curXskillBullet < 0) return;
    // The record names a general and not a seat, so every seat is searched; an empty seat has no
    // gun.
    for (const Seat seat : kSeats) {
        battle::Gun* gun = ship->gun(seat);
        if (gun && gun->hero().id == record.gunId) gun->setCharge(record.value, record.layer, record.curXskillBullet);
    }
}

void BatchApplier::apply(const msg::MotherHpRecord& record) {
    if (!finite({record.hp, record.maxHp, record.otherHp, record.otherMaxHp})) return;
    // Takes a null ship, since either one may be absent. A ship already marked dead keeps the kind
    // of death it has.
    const auto set = [](battle::Mother* ship, double hp, double maxhp) {
        if (!ship) return;
        ship->hp = hp;
        ship->maxhp = maxhp;
        ship->updateTitle();
        if ((hp <= 0 || maxhp <= 0) && !ship->death) ship->death = battle::Death::removed;
    };
    set(map_.mother.get(), record.otherHp, record.otherMaxHp);
    set(map_.otherMother.get(), record.hp, record.maxHp);
}

void BatchApplier::apply(const msg::DeathRecord& record) {
    if (record.monsterType != kSummonedUnit && record.monsterType != kMonster) return;
    const std::optional<Camp> killer = mirrored(record.camp);
    for (const Layer layer : {Layer::summonbullet, Layer::monster, Layer::boss, Layer::othermother, Layer::mother}) {
        // The index and the size are read anew each time, so no iterator is held while onDamage
        // runs and may change the layer.
        for (std::size_t i = 0; i < map_.layer(layer).size(); ++i) {
            auto* unit = dynamic_cast<battle::Monster*>(map_.layer(layer)[i].get());
            if (!unit || unit->death || unit->untouchabled || unit->no() != record.no) continue;
            // Summoned units and monsters are told apart by class, so a number alone is not
            // enough: the kind must agree with the record's monsterType too.
            const bool summoned = dynamic_cast<battle::SummonBullet*>(unit) != nullptr;
            if (summoned != (record.monsterType == kSummonedUnit)) continue;
            // Its death came from the other side, which has already told of it.
            unit->isSend = true;
            // With a known killer the unit dies by damage worth its whole hit points, credited to
            // the mirrored camp. Without one it is only marked as removed.
            if (killer) {
                unit->onDamage(battle::DamageInfo{.dmg = battle::DamageInfo::kWholeHp, .camp = killer});
            } else {
                unit->death = battle::Death::removed;
            }
        }
    }
}

void BatchApplier::apply(const msg::SwapRecord& record) {
    battle::OtherMother* ship = map_.otherMother.get();
    const int first = static_cast<int>(Seat::machineGun);
    const int last = static_cast<int>(Seat::repair);
    // The range is checked before the cast, because a number from the network could otherwise
    // become a Seat that does not exist.
    if (ship && first <= record.location && record.location <= last)
        ship->changeGun(static_cast<Seat>(record.location));
}

void BatchApplier::apply(const msg::PickupRecord& record) {
    battle::SkillPickup* pickup = fight_.pickup(record.skillNo);
    if (!pickup) return;
    // A type outside the enumeration matches no case and changes nothing.
    switch (static_cast<battle::PickupActionType>(record.type)) {
        case battle::PickupActionType::usedLaser: pickup->zhupaoUse(); return;
        case battle::PickupActionType::removed: pickup->removeBtnShow(); return;
        case battle::PickupActionType::askLaser:
            // The host grants each pickup once; the one who asked fires it on the grant.
            if (pickup->used() || !map_.actions()) return;
            // Marked before the grant is queued, so a second request for the same pickup stops at
            // the check above. The grant takes the next order number of this side's own queue and
            // goes out like any other action.
            pickup->markUsed();
            map_.actions()->suspeSkill.push_back(
                {map_.actions()->next(), battle::PickupActionType::grantLaser, record.skillNo});
            return;
        case battle::PickupActionType::grantLaser: pickup->useSkillZhuPao(); return;
    }
}

void BatchApplier::apply(const msg::StationShotRecord& record) {
    battle::OtherMother* ship = map_.otherMother.get();
    battle::MotherEquip* station = ship ? ship->part(battle::StationKind::machineGun) : nullptr;
    if (station && finite({record.tagerX, record.tagerY})) station->setGunTarget({record.tagerX, record.tagerY});
}

void BatchApplier::apply(const msg::MissileRecord& record) {
    battle::OtherMother* ship = map_.otherMother.get();
    battle::MotherEquip* battery = ship ? ship->part(battle::StationKind::battery) : nullptr;
    if (!battery) return;
    battle::Actor* target = nullptr;
    // The missile's target is named by number and looked up among living, touchable units. If it
    // has died here meanwhile, no target is found and the battery is left alone.
    for (const Layer layer : {Layer::summonbullet, Layer::monster, Layer::boss}) {
        for (const auto& held : map_.layer(layer)) {
            auto* unit = dynamic_cast<battle::Monster*>(held.get());
            if (unit && !unit->death && !unit->untouchabled && unit->no() == record.no) target = unit;
        }
    }
    if (target) battery->setBatteryTarget(*target);
}

}  // namespace ms
