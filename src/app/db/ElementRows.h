#pragma once

#include <optional>
#include <string>

// How units take fire, ice, wind, thunder and rage. Limits are shares of the unit's maximum hit points, and periods
// are seconds.
namespace ms::db {

struct TemperaturePart {
    double positiveLimit = 0;
    double negativeLimit = 0;
    double DamTime = 0;
    double negativeDamTime = 0;
    double insulation = 1;  ///< Factor on all temperature damage.
    double decay = 0;
    double positiveDecay = 0;
    double negativeDecay = 0;
    double frozen = 1;  ///< Share of its speed that the unit keeps at its coldest.
    double explodeRadius = 0;
    double explodeShare = 0;
};

struct ArmorBreakPart {
    double limit = 0;
    double decayNum = 0;
    double decay = 0;
    double limitTime = 0;  ///< How long a full break holds.
    double hardness = 1;
};

struct RagePart {
    double limit = 0;  ///< Flat contact damage, not a share.
    double decayNum = 0;
    double decay = 0;
};

struct ChargePart {
    double resistance = 1;
    double discharge = 0;  ///< From the last charging hit to the discharge.
    double radius = 0;
};

/// An element container. A unit ignores the buffs whose part it lacks.
struct Holder {
    std::string code;
    std::optional<TemperaturePart> temperature;
    std::optional<ArmorBreakPart> armorBreak;
    std::optional<RagePart> rage;
    std::optional<ChargePart> cap;
};

enum class BuffType { temper = 1, armorBreak = 2, rage = 3, voltage = 4 };

struct Buff {
    std::string code;
    BuffType type = BuffType::temper;
    double amount = 0;  ///< A share of the hit's damage (negative temper is ice); flat for rage.
};

}  // namespace ms::db
