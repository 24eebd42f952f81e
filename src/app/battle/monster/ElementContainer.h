#pragma once

#include <optional>
#include <vector>

#include "app/db/ElementRows.h"
#include "engine/base/FunctionRef.h"

namespace ms::battle {

/// The four status effects of a monster, as numbers: temperature, armour break, rage and charge. It deals no damage
/// itself; it tells the monster what to deal, and the monster feeds every hit back through `apply`.
///
/// Limits are fixed from the maximum hit points when it is made.
class ElementContainer {
public:
    /// A hit that the monster must deal to itself, with the kill id it counts under.
    struct Tick {
        double amount = 0;
        std::optional<int> killId;
    };
    /// An area blast around the monster that spares the ships.
    struct Blast {
        double radius = 0;
        double amount = 0;
    };
    /// Deals a surcharge to the monster, at the moment of the buff where it falls due.
    using Surcharge = FunctionRef<void(double)>;
    /// What a tick asks for: the heat or cold ticks, then a discharge.
    struct Events {
        std::vector<Tick> ticks;
        std::optional<Blast> discharge;
    };

    ElementContainer() = default;
    ElementContainer(const db::Holder& row, double maxHp);

    bool empty() const { return !row_; }
    /// The flat bonus that every hit carries while the armour is broken.
    double breakValue() const { return breakValue_; }
    double temperature() const { return temperature_; }
    double rageValue() const { return rageValue_; }
    double capValue() const { return capValue_; }
    /// The cold limit was reached and the monster still has some cold.
    bool isCold() const { return isMinTemper_; }
    double maxTemper() const { return maxTemper_; }
    double minTemper() const { return minTemper_; }
    /// The share of its speed that the monster keeps at the cold limit; 1 without a temperature part.
    double frozen() const;

    /// A buff hit of damage `hitDamage`; `maxHp` is the monster's present maximum, which a fire explosion scales.
    /// Returns the fire explosion that the heat limit sets off.
    std::optional<Blast> apply(const db::Buff& buff, double hitDamage, double maxHp, Surcharge surcharge);
    Events tick(double dt);

    // How many of each kind of effect show, out of `n` positions.
    int iceShown(int n) const;
    int armourShown(int n) const;
    int rageShown(int n) const;
    bool charged() const { return capValue_ > 0; }
    /// Strength of the red cast while hot; 0 otherwise.
    double heatCast() const;

private:
    void tickTemperature(double dt, Events& events);
    void decayTemperature(double dt);
    void tickArmour(double dt);
    void tickRage(double dt);
    void tickCharge(double dt, Events& events);

    const db::Holder* row_ = nullptr;

    double temperature_ = 0;
    double maxTemper_ = 0;
    double minTemper_ = 0;
    double heatClock_ = 0;
    double coldClock_ = 0;
    double decayClock_ = 0;
    bool isMinTemper_ = false;
    bool wasHot_ = false;
    bool wasCold_ = false;

    double breakValue_ = 0;
    double limitBreak_ = 0;
    double breakDecayNum_ = 0;
    double breakClock_ = 0;
    std::optional<double> isBreakLimt_;

    double rageValue_ = 0;
    double rageNum_ = 0;
    double rageClock_ = 0;

    double capValue_ = 0;
    double capTime_ = 0;
};

}  // namespace ms::battle
