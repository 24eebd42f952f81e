#pragma once

#include <functional>

#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class Control;

namespace battle {
class Map;
}

/// The rush's energy panel at the bottom left: the bar that kills fill, and the head that starts the rush once it is
/// full. During the rush the bar shows the energy left.
class SpartaPanel : public NodeOf<SpartaPanel> {
public:
    /// `start` runs when the full head is tapped and the rush may begin.
    explicit SpartaPanel(std::function<void()> start);

    /// Energy of `acceptCond`.
    void show(double energy, double acceptCond);
    /// A kill's energy: an orb flies from its point on the battlefield to the bar, which takes the amount on its
    /// arrival, unless it is full or the rush runs.
    void flyEnergy(battle::Map& map, double amount, Vec2 from);
    /// The bar is full: the head becomes the button.
    void ready();
    /// The rush begins: the button and the hints go, the rush effects loop.
    void begin();
    /// The rush is over: back to collecting, and the banner for about four seconds.
    void end();
    /// Back to collecting from nothing, without the banner, as after a revive.
    void reset();
    void hideBarEffect();
    /// The battle is won: the head takes no more taps.
    void disableHead();
    /// The rush's scenery is up, after its opening banner: its captions show until it ends.
    void rushOn();
    /// The rush's opening banner on `layer`, read first without holding up the frame; `done` runs as it ends. It
    /// plays through the silent pause that the rush begins with.
    static void playIntro(Node& layer, std::function<void()> done);
    /// Where an energy orb flies to.
    static constexpr Vec2 kOrbTarget{215, 40};

private:
    void addEnergy(battle::Map& map, double amount);

    Sprite& head_;
    Control& button_;
    ProgressTimer& bar_;
    ArmatureNode& tip_;
    Label& text_;
    ArmatureNode& readyEffect_;
    ArmatureNode& headEffects_;
    ArmatureNode& hitEffects_;
    Sprite& clickHit_;
    Sprite& combatHit_;
    Sprite& endOfSparta_;
    Sprite& hit_;
    TaskId banner_{};
};

}  // namespace ms
