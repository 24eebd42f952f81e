#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The small vocabulary that every battle object shares.
namespace ms::battle {

/// The object layers of a battlefield, in the order a frame visits them. `boss` stays empty but is a target.
enum class Layer : std::uint8_t { gun, bullet, monster, summonbullet, boss, othermother, mother };
inline constexpr int kLayerCount = 7;

/// A set of layers, as the queries and the calls over layers take them.
class Layers {
public:
    constexpr Layers() = default;
    constexpr Layers(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits_ |= bit(layer);
    }
    constexpr bool has(Layer layer) const { return (bits_ & bit(layer)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

private:
    static constexpr std::uint8_t bit(Layer layer) { return static_cast<std::uint8_t>(1u << static_cast<int>(layer)); }
    std::uint8_t bits_ = 0;
};

/// The hittable layers, in the order that callers list them.
inline constexpr std::array<Layer, 5> kTargetLayers{Layer::summonbullet, Layer::monster, Layer::boss,
                                                    Layer::othermother, Layer::mother};
inline constexpr Layers kEnemies{Layer::monster, Layer::boss};

/// The side a projectile or unit fights for. Hostile monsters of a stage have none.
enum class Camp : std::uint8_t {
    hostile = 1,   ///< Monsters, and the neutral monsters of an arena field.
    own = 3,       ///< The player's guns, ship parts and summoned units.
    opponent = 4,  ///< The opponent ship's guns, parts and units.
};

/// Why an object leaves the field. Any mark removes it at the end of the frame.
enum class Death : std::int8_t {
    spentOnShip = -1,  ///< A monster that rammed a mothership.
    removed = 0,       ///< Left the field, swept away or expired: no reward. Also the plain mark of projectiles.
    killed = 1,
    killedAutomatically = 2,  ///< By an automatic source, or stopped by the shield.
};

/// A hit on a monster or summoned unit. Who fills which field is the sender's business.
struct DamageInfo {
    /// Before the target's own factor; `kWholeHp` takes all its hit points.
    double dmg = 0;
    static constexpr double kWholeHp = -1;
    /// Raises the target's stun to this many seconds, never lowers it.
    std::optional<double> stun;
    std::vector<std::string> buff;
    /// The attacker's side, stored as the target's aggressor.
    std::optional<Camp> camp;
    /// A killing hit gives `Death::killedAutomatically`.
    bool automatic = false;
    /// Lands on an untouchable target too.
    bool force = false;
};

/// What a shooter fires with: a general's gun passes all three, others only the attack.
struct BulletAttack {
    double atk = 0;
    /// Hit points and repair of the units that a summoning shot calls.
    std::optional<double> hp;
    std::optional<double> repair;
};

/// The kinds of damage a mothership takes.
enum class HullDamage { hp = 1, maxHp = 2 };

/// The one-based cell range that a shape covers, both ends included.
struct CellRange {
    int firstColumn = 1;
    int lastColumn = 1;
    int firstRow = 1;
    int lastRow = 1;
};

/// A shape in battlefield coordinates: its centre and its full size.
struct ShapeBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace ms::battle
