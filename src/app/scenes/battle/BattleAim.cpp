/*
 * Turns touches on the battle screen into orders for the player's ship. A new touch is tried first
 * against an open menu, then against the menu and station zones, and what remains starts aiming.
 * One finger at a time holds the aim, remembered by its id in touchInScene_; its travel moves the
 * reticle and each placement orders an attack. In auto combat the touch handlers leave the gun
 * alone and autoAim chooses the target instead.
 */
#include "app/scenes/battle/BattleAim.h"

#include "app/battle/Map.h"
#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/AutoAim.h"

namespace ms {
namespace {

/// The main gun shoots at this offset from the finger, so that the finger does not hide the target.
constexpr Vec2 kAimOffset{-71, 118};
/// The reticle's lower right corner stands this far right of the finger.
constexpr double kReticleGap = 10;

// The edges do not count: a touch exactly on the border is outside.
bool inside(const Rect& zone, Vec2 at) {
    return at.x > zone.x && at.x < zone.x + zone.width && at.y > zone.y && at.y < zone.y + zone.height;
}

}  // namespace

BattleAim::BattleAim(battle::Map& map, Node& display, AimHooks hooks)
    : map_(&map), hooks_(std::move(hooks)), aim_(display.add<Sprite>("data/stage/aim.png")) {
    setSize(screen::size);
    aim_.setName("aim");
    aim_.anchored(anchor::bottomRight).shown(false);
    TouchListener listener;
    listener.began = [this](const Touch& touch) { return began(touch); };
    listener.moved = [this](const Touch& touch) { moved(touch); };
    listener.ended = [this](const Touch& touch) { ended(touch); };
    // A cancelled touch ends the aim like a lifted one; otherwise touchInScene_ would stay taken
    // and no later finger could aim.
    listener.cancelled = [this](const Touch& touch) { ended(touch); };
    listener.swallow = true;
    listen(std::move(listener));
}

battle::Mother* BattleAim::ship() const {
    return map_->mother.get();
}

bool BattleAim::refused() const {
    return hooks_.ignoring && hooks_.ignoring();
}

// Returns true on every path, so a touch that is refused or finds no ship is claimed as well.
bool BattleAim::began(const Touch& touch) {
    if (refused() || !ship()) return true;
    const Vec2 at = touch.location;
    if (hooks_.menuOpen()) {
        // The menu sees the touch before it closes. That touch is then used up and neither presses
        // a zone nor aims.
        hooks_.menuTouched(at);
        hooks_.closeMenu();
        return true;
    }
    // Zones come before the check for an aiming finger, so a second finger can switch a station
    // while the first goes on aiming.
    if (zoneTouched(at)) return true;
    if (touchInScene_) return true;
    touchInScene_ = touch.id;
    aimBegan(at);
    return true;
}

bool BattleAim::zoneTouched(Vec2 at) {
    battle::Mother& mother = *ship();
    if (inside(hooks_.duel ? kDuelMenuZone : kMainGunZone, at)) {
        // With a dead ship the menu may stay shut, but the touch still counts as taken and does
        // not start aiming.
        if (!mother.death || hooks_.menuWhenDead) hooks_.openMenu();
        return true;
    }
    if (!hooks_.stationZones) return false;
    // While hiding, the station zones fall through to aiming.
    if (map_->modes().ishiding || hooks_.duel) return false;
    if (inside(kBatteryZone, at)) {
        mother.setBatteryActive(!mother.isBatteryActive());
        return true;
    }
    if (inside(kMachineGunZone, at)) {
        mother.setGunActive(!mother.isGunActive());
        return true;
    }
    return false;
}

void BattleAim::moved(const Touch& touch) {
    if (touchInScene_ == touch.id) aimMoved(touch.location);
}

void BattleAim::ended(const Touch& touch) {
    if (touchInScene_ != touch.id) return;
    touchInScene_.reset();
    aimEnded();
}

void BattleAim::aimBegan(Vec2 at) {
    touchStart_ = at;
    if (map_->outcome().clear || map_->modes().isAutoCombat) return;
    // hideReticle sets flag_; clearing it here brings the reticle out under the finger and fires
    // at once through placeReticle.
    if (flag_) {
        flag_ = false;
        reticle_ = at;
        placeReticle();
        aim_.setVisible(true);
    }
    reticleStart_ = reticle_;
}

void BattleAim::aimMoved(Vec2 at) {
    if (map_->outcome().clear || map_->modes().isAutoCombat || flag_) return;
    // The reticle moves by the finger's travel since the press: from 400 with a finger going from
    // 300 to 350, it reaches 450. It is then held within the screen.
    const Vec2 moved = reticleStart_ + (at - touchStart_);
    reticle_ = {std::clamp(moved.x, 0.0, screen::width), std::clamp(moved.y, 0.0, screen::height)};
    placeReticle();
}

void BattleAim::aimEnded() {
    if (map_->outcome().clear || map_->modes().isAutoCombat) return;
    hideReticle();
    if (battle::Mother* mother = ship()) mother->stopAttack();
}

// Only the picture is shifted to stay on the screen; the shot uses reticle_ itself. For a reticle
// at (500, 200) the picture's corner is wanted at (510, 200) and the shot goes to (429, 318).
void BattleAim::placeReticle() {
    const Vec2 corner{std::min(screen::width, reticle_.x + kReticleGap), reticle_.y};
    aim_.setPosition({std::max(aim_.width(), corner.x), std::min(screen::height - aim_.height(), corner.y)});
    if (battle::Mother* mother = ship()) mother->attack(reticle_ + kAimOffset);
}

void BattleAim::hideReticle() {
    aim_.setVisible(false);
    flag_ = true;
}

void BattleAim::setAuto(bool on) {
    map_->setAutoCombat(on);
    // Switching on gives no order here, as autoAim picks the target. Switching off stops the
    // attack that autoAim may have left running.
    if (on) return;
    if (battle::Mother* mother = ship()) mother->stopAttack();
}

void BattleAim::autoAim() {
    battle::Mother* mother = ship();
    if (!map_->modes().isAutoCombat || !mother) return;
    battle::Gun* gun = mother->mainGun();
    if (!gun) return;
    // Targets are sought from the muzzle in scene coordinates. Without one the ship shoots at the
    // idle target if that hook is set, and otherwise stops.
    const Vec2 origin = gun->node2scene(gun->shootPoint());
    if (const std::optional<Vec2> target = battle::autoAimTarget(*map_, origin))
        mother->attack(*target);
    else if (hooks_.idleTarget)
        mother->attack(hooks_.idleTarget());
    else
        mother->stopAttack();
}

}  // namespace ms
