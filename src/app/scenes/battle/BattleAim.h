#pragma once

#include <functional>
#include <optional>

#include "engine/nodes/Sprite.h"

namespace ms::battle {
class Map;
class Mother;
}  // namespace ms::battle

namespace ms {

/// What the touch router asks of the scene around it.
struct AimHooks {
    /// The swap menu is open, and a touch began at this point: swaps to the seat whose head it hit, if any.
    std::function<bool()> menuOpen;
    std::function<void(Vec2)> menuTouched;
    std::function<void()> openMenu;
    std::function<void()> closeMenu;
    /// Touches are refused after the win.
    std::function<bool()> ignoring;
    /// Where automatic aiming shoots when no monster may be shot; without it the main gun stops.
    std::function<Vec2()> idleTarget;
    /// A duel has no station zones, and a smaller zone that opens the menu.
    bool duel = false;
    /// The battery and machine-gun switch zones.
    bool stationZones = true;
    /// The swap menu opens even after the ship has fallen.
    bool menuWhenDead = false;
};

/// The player's hands on the guns: a full-screen layer that routes each touch to the swap menu, the station zones or
/// aiming, the reticle that follows the aiming finger, and the automatic aim at the nearest monster.
class BattleAim : public NodeOf<BattleAim> {
public:
    // The ship's fixed zones, in scene units.
    static constexpr Rect kMainGunZone{145, 232, 160, 146};
    static constexpr Rect kBatteryZone{34, 34, 130, 130};
    static constexpr Rect kMachineGunZone{150, 500, 126, 88};
    static constexpr Rect kDuelMenuZone{145, 262, 130, 116};
    static constexpr Vec2 kMenuAt{207, 275};

    /// The reticle is drawn on `display`; the layer itself lies under the battlefield, so that what the battle puts
    /// up to be tapped, such as a pickup, gets its touch first.
    BattleAim(battle::Map& map, Node& display, AimHooks hooks);

    /// One frame of automatic aiming, after the battlefield's update.
    void autoAim();
    /// Turns automatic aiming on or off; off stops the main gun at once.
    void setAuto(bool on);
    void hideReticle();
    /// Goes on with another battlefield, as after a revive that builds a new one.
    void follow(battle::Map& map) { map_ = &map; }
    bool aiming() const { return touchInScene_.has_value(); }

private:
    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    bool zoneTouched(Vec2 at);
    void aimBegan(Vec2 at);
    void aimMoved(Vec2 at);
    void aimEnded();
    void placeReticle();
    battle::Mother* ship() const;
    bool refused() const;

    battle::Map* map_;
    AimHooks hooks_;
    Sprite& aim_;
    std::optional<int> touchInScene_;
    bool flag_ = true;
    Vec2 touchStart_;
    Vec2 reticleStart_;
    Vec2 reticle_;
};

}  // namespace ms
