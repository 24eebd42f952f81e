#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/db/Kinds.h"
#include "engine/base/Geometry.h"

namespace ms::db {

/// One level of a mothership unit.
struct PartLevel {
    /// The total experience that reaches the level; for level 1, the gold that opens the unit's seat.
    int threshold = 0;
    /// How many campaign stages must be cleared.
    int gate = 0;
};

/// Art in two layers, with the general between them.
struct LayeredArt {
    std::string back;
    std::string front;
    Vec2 backPos;
    Vec2 frontPos;
};

/// Paths under actor/mother/, and offsets from the body's slot "guajie". A skin fills only the fields of its part.
struct ShipArt {
    std::string body;
    /// The base turret.
    std::string lt;
    Vec2 ltPos;
    std::string gun;
    Vec2 gunPos;
    /// Shown while the control station is locked.
    std::string head;
    Vec2 headPos;
    /// The control station, the repair station and the missile battery.
    std::optional<LayeredArt> mc;
    std::optional<LayeredArt> repair;
    std::optional<LayeredArt> p;
};

struct SeatMount {
    std::string bone;
    Vec2 offset;
};

struct SpartaClear {
    int gold = 0;
    std::string task;
};

struct MotherShip {
    std::string code;
    /// Selects the remould rows.
    int type = 1;
    // Rows of `Database::motherShipEquip`.
    std::string equipMachinegun;
    std::string equipBattery;
    std::string equipCon;
    std::string equipRepair;
    // The collision box, from the body's origin.
    double width = 0;
    double height = 0;
    double offsetx = 0;
    double offsety = 0;
    /// Added to every repair.
    double hpRec = 0;
    /// By seat.
    std::array<SeatMount, 5> bones;
    ShipArt res;

    // By level.
    std::vector<double> shipHp;
    std::vector<PartLevel> shipHpLv;
    std::vector<double> spartaAttack;
    std::vector<double> spartaSpeed;
    std::vector<PartLevel> spartaLv;
    std::vector<int> spartaMode;

    SpartaClear spartaClear;
};

/// A station. Only the lists of its own kind are filled, each by level.
struct MotherShipEquip {
    std::string code;
    int tpye = 0;

    /// A share that is added to the main general's damage.
    std::vector<double> shipCon;
    std::vector<PartLevel> conLvGold;

    std::vector<double> hpRec;
    std::vector<PartLevel> hpRecGold;

    std::vector<double> gunPower;
    std::vector<double> gunCd;
    std::vector<std::string> gunBullet;
    std::vector<PartLevel> gunLvGold;
    Vec2 gunPos;

    std::vector<double> shellPower;
    std::vector<double> shellCd;
    std::vector<std::string> shellBullet;
    std::vector<PartLevel> shellLvGold;
    Vec2 shellPos;
};

struct RemouldPrice {
    int gold = 0;
    int shards = 0;
    int diamonds = 0;
};

/// The three variants of one part; entry k of each list belongs to variant k, and the first is the default.
struct ShipRemould {
    Station part = Station::hull;
    int ship = 1;
    std::array<std::string, 3> name;
    /// One or two rows of `Database::motherRes`; the first is also the variant's part id.
    std::array<std::vector<int>, 3> res;
    /// Under data/motherUpgrade/.
    std::array<std::string, 3> icon;
    std::array<double, 3> plus{};
    std::array<RemouldPrice, 3> price;
    std::array<int, 3> passId{};
    std::array<int, 3> vipLv{};
};

struct ShipAttack {
    double delay = 0;
    double damage = 0;
    double cooldown = 0;
};

struct ShipShield {
    double duration = 0;
    double points = 0;
    double cooldown = 0;
};

/// The mothership's three skills in one battle.
struct MotherShipSkill {
    std::string code;
    /// The laser cannon. In the arena and the expedition its damage is a factor on the combat power.
    ShipAttack skillHurt;
    ShipShield skillDefense;
    ShipAttack collide;
    double collideSpeed = 600;
    double returnSpeed = 300;
};

struct PickupEffect {
    /// A factor on the laser or the shield, or an amount of charge.
    double value = 0;
    /// How long the pickup stays on the screen.
    double seconds = 0;
};

/// A pickup that a dying monster may leave.
struct GoodSkill {
    std::string code;
    /// Percent, in a stage without and with a star.
    double probability1 = 0;
    double probability2 = 0;
    std::optional<PickupEffect> propHurt;
    std::optional<PickupEffect> propDefense;
    std::optional<PickupEffect> powerUp;
};

}  // namespace ms::db
