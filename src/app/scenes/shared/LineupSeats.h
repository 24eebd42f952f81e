#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/net/messages/Records.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// Another player's five seats as the mothership has them: the main general in the middle, the others at the
/// corners. A seat whose general the tables lack shows empty.
class LineupSeats final : public NodeOf<LineupSeats> {
public:
    /// Where seats 1 to 5 stand; the main seat is the first.
    using Places = std::array<Vec2, 5>;
    static constexpr Places kCorners{{{0, -70}, {-180, -10}, {180, -10}, {-180, -130}, {180, -130}}};

    /// Each of the screens that shows another player's seats gives this: stars 28 apart, the level always on its
    /// badge.
    static inline const HeroIconLook kSeatLook{.starPitch = 28, .maxLevelMark = false};

    static constexpr double kSeatScale = 0.8;

    /// `seatScale` sizes each seat whole, the empty ones too.
    LineupSeats(MyApp& app, const std::vector<TeamMember>& team, const Places& places = kCorners,
                const HeroIconLook& look = kSeatLook, double seatScale = kSeatScale);
};

}  // namespace ms
