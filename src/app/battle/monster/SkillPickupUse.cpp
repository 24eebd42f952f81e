// What a tap on a pickup does: each kind asks the ship or the guns for its skill, free.
#include "app/battle/Map.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/common/Sounds.h"
#include "app/db/ShipRows.h"
#include "app/user/User.h"

namespace ms::battle {

namespace {

constexpr auto kHiding = "守护者隐身中";
constexpr auto kCoolingDown = "技能还在冷却";
constexpr auto kTakenFirst = "对方抢先使用了激光炮";

}  // namespace

bool SkillPickup::shipLost() const {
    const Mother* ship = map_->mother.get();
    return !ship || ship->hp <= 0;
}

// A missing ship does not block. The laser and shield taps then go on to their own null checks,
// which end in the cooling-down message.
bool SkillPickup::blocked() const {
    const Mother* ship = map_->mother.get();
    return ship && ship->iscrash;
}

void SkillPickup::tapShield() {
    if (blocked()) return;
    if (map_->modes().ishiding) return floatMessage(kHiding);
    if (map_->isPaused()) return;
    playSound("stage", "shield");
    Mother* ship = map_->mother.get();
    // The button goes only when the ship accepts the free shield. A refusal leaves it on the
    // screen, so the player can tap again while its time lasts.
    if (ship && ship->openShield(SkillUse::freeOf(row_.propDefense->value)))
        removeBtn();
    else
        floatMessage(kCoolingDown);
}

void SkillPickup::tapLaser() {
    if (blocked()) return;
    if (map_->modes().ishiding) return floatMessage(kHiding);
    if (map_->isPaused()) return;
    playSound("stage", "bomb");
    // In a live match the host decides: this side when the other does not host, else the other side's answer.
    const User& user = map_->context().user;
    if (user.otherUser) {
        const bool otherHosts = user.otherUser->isHost;
        queue(otherHosts ? PickupActionType::askLaser : PickupActionType::usedLaser);
        // Asking fires nothing and leaves the pickup unused and in place.
        if (otherHosts) return;
    }
    useSkillZhuPao();
}

void SkillPickup::tapChargeBoost() {
    playSound("stage", "bomb");
    if (map_->modes().ishiding) return floatMessage(kHiding);
    if (map_->isPaused()) return;
    if (Gun::powerUp(*map_, true, row_.powerUp->value))
        removeBtn();
    else
        floatMessage(kCoolingDown);
}

void SkillPickup::queue(PickupActionType type) {
    // The order number is drawn only when the action is really queued, so a call without a queue
    // or a pickup number leaves no gap in the shared count.
    if (map_->actions() && no_) map_->actions()->suspeSkill.push_back({map_->actions()->next(), type, *no_});
}

void SkillPickup::useSkillZhuPao() {
    Mother* ship = map_->mother.get();
    // The pickup counts as used only once the gun has accepted the shot; a refused one can still
    // be tapped or taken by the opponent.
    if (ship && ship->bigGun(SkillUse::freeOf(row_.propHurt->value))) {
        isSkillUse_ = true;
        removeBtn();
    } else {
        floatMessage(kCoolingDown);
    }
}

void SkillPickup::zhupaoUse() {
    // A pickup that is already vanishing gives the opponent no shot.
    if (removing_) return;
    OtherMother* ship = map_->otherMother.get();
    if (!ship || !ship->bigGun(SkillUse::freeOf(row_.propHurt->value))) return;
    removeBtn();
    floatMessage(kTakenFirst);
}

}  // namespace ms::battle
