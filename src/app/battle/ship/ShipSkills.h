#pragma once

#include <optional>

namespace ms::battle {

/// How a ship skill is paid for: by the player (diamonds or a free ram), or free from a pickup or a revival.
struct SkillUse {
    bool free = false;
    /// Scales a free use's values; a pickup's first value.
    double factor = 1;

    static SkillUse paid() { return {}; }
    static SkillUse freeOf(double factor = 1) { return {true, factor}; }
};

/// The values of one skill in the present battle.
struct SkillValues {
    /// Seconds before the effect: the laser's strike, the ram's damage. The shield's lifetime.
    double time = 0;
    /// The laser's and the ram's damage, the shield's hit points.
    double amount = 0;
    double cooldown = 0;
};

/// A skill's cooldown clock, which runs with the ship's frame; none while the skill is ready.
struct SkillClock {
    std::optional<double> time;

    bool running() const { return time.has_value(); }
    /// The shade of its button: 100 at the start, 0 when ready.
    double shade(double cooldown) const { return cooldown > 0 && time ? 100 - *time / cooldown * 100 : 0; }
};

}  // namespace ms::battle
