#pragma once

#include <optional>
#include <vector>

#include "app/battle/ship/ShipSide.h"
#include "app/db/Kinds.h"
#include "engine/Engine.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

namespace ms {
class ArmatureNode;
class Node;
}  // namespace ms

namespace ms {
enum class Talent;
}

namespace ms::db {
struct MotherShipEquip;
}

namespace ms::battle {

class Actor;
class Gun;
class Mother;

/// The four stations a ship may carry, numbered as the ship's `parts`.
enum class StationKind { control = 1, repair = 2, machineGun = 3, battery = 4 };

/// One station of a mothership: the control station raises the main gun's damage, the repair station heals the hull
/// every few seconds, the machine gun fires bursts at the nearest enemy and the battery sends a homing missile after
/// it. The ship creates, updates and switches them; the firing stations stand by until they find a target.
class MotherEquip {
public:
    /// `animations` play "stand" and "attack"; the muzzle is measured on `body`.
    MotherEquip(StationKind type, Mother& ship, const db::MotherShipEquip& row,
                std::vector<Handle<ArmatureNode>> animations, Handle<Node> body);

    void update(double dt);
    /// Control station: gives the gun its damage rate.
    void addEffect(Gun& gun) const;
    /// On puts the station in standby, to search at its next frame; off plays "stand".
    void setActive(bool on);
    bool isActive() const { return open_; }
    /// Plays "stand" for good, at the end of a battle.
    void standBy();
    void pause(bool paused);

    StationKind type() const { return type_; }
    int level() const { return lv_; }
    double cooldown() const { return cd_time_; }
    bool engaged() const { return state_ == State::engaged; }
    /// Where its shots leave, in battlefield coordinates.
    Vec2 muzzle() const;
    /// The repair a period of this station gives, before talent 8.
    double repairAmount() const;

    /// The live match steers the opponent's copy: a burst at a point, a missile after a unit.
    void setGunTarget(Vec2 at);
    void setBatteryTarget(Actor& target);

private:
    enum class State { standby = 1, engaged = 2 };

    void repair(double dt);
    void gunUpdate(double dt);
    void batteryUpdate(double dt);
    /// The nearest enemy whose shape's centre is on the screen, or null.
    Actor* findTarget() const;
    bool isCandidate(const Actor& object) const;
    void gunShoot();
    void batteryShoot();
    double gunDamage() const;
    double batteryDamage() const;
    /// A cooldown after the talent that shortens it.
    double talentAddSpeen(double cooldown, Talent which) const;
    double talent(Talent which) const;
    double seatBonus(Seat seat) const;
    double duelRatio() const;
    /// Looks for a target and keeps it; false when there is none.
    bool search();
    void standbySearch();
    void toStandby();
    void play(const char* name, bool loop);

    StationKind type_;
    Mother& mother_;
    Side side_;
    const db::MotherShipEquip& data_;
    std::vector<Handle<ArmatureNode>> ani_;
    Handle<Node> body_;
    int lv_ = 1;
    bool open_ = true;
    State state_ = State::standby;
    bool standing_ = false;
    double cd_ = 0;
    double cd_time_ = 0;
    double passTime_ = 0;
    bool hasAutoTarget_ = false;
    Vec2 autoTargetPoint_;
    Handle<Actor> autoTarget_;
    std::optional<double> launchAt_;
    /// The later rounds of bursts, due whether or not the battle pauses meanwhile.
    std::vector<Timer> followUps_;
};

}  // namespace ms::battle
