#pragma once

#include <array>
#include <functional>

#include "app/db/Kinds.h"
#include "engine/nodes/Sprite.h"

namespace ms {
class Database;
}

namespace ms::battle {
class Mother;
}

namespace ms {

/// What each screen's menu shows of its generals.
struct GunSwapLook {
    /// Whether a head whose gun holds a charge glows while the menu is open.
    bool chargedMarks = true;
};

/// The radial menu that puts another general on the main gun: the main general in the centre, and a segment for each
/// open station with the head of the general who sits there. Opening it pauses the battle silently, closing it resumes
/// at once.
class GunSwapMenu : public NodeOf<GunSwapMenu> {
public:
    struct Hooks {
        std::function<void()> pause;
        std::function<void()> resume;
        /// Dims the battlefield beneath the display while the menu is open.
        std::function<void(bool)> dim;
    };

    /// `open` tells, for seats 2 to 5, whether the ship has that station open.
    GunSwapMenu(const Database& database, battle::Mother& ship, const std::array<bool, 5>& open, Hooks hooks,
                GunSwapLook look = {});

    bool isShowGunUI() const { return shown_; }
    void showGunUI();
    void hideGunUI();
    /// A touch began at a point while the menu is open: swaps to the seat of the head it hit, if any.
    void touched(Vec2 scenePoint);
    /// Every segment's copy of its head shows the general now sitting there.
    void updateAllhead();

private:
    struct Segment {
        Handle<Node> clip;
        Handle<Node> holder;
        Handle<Sprite> head;
        Handle<Node> copy;
        Vec2 startOffset;
    };

    void addSegment(Seat seat);
    std::string headPicture(Seat seat) const;
    void markCharged();
    Segment& segment(Seat seat) { return segments_[static_cast<std::size_t>(seat) - 1]; }

    const Database& database_;
    battle::Mother& ship_;
    Hooks hooks_;
    GunSwapLook look_;
    Sprite& centre_;
    std::array<Segment, 5> segments_;
    bool shown_ = false;
    TaskId delayedPause_{};
};

}  // namespace ms
