#include "app/scenes/pvp/PvpHud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/common/Digits.h"
#include "app/common/Style.h"

namespace ms {
namespace {

// A hull: bars 200 long from x 60 of the screen's edge; the cork marks the lowered maximum.
constexpr double kHullBarX = 60;
constexpr double kHullBarLength = 200;
constexpr double kHullY = 668;
constexpr double kNameY = 632;
constexpr double kTopBarDrop = 17;
// The clock on the top bar: its digits from x 72 of a node at (500, 60), each overlapping the one before by 5.
constexpr Vec2 kClockAt{500 + 72, 60};
constexpr const char* kClockDigits = "data/common/eighth/";
constexpr double kClockOverlap = 5;

double percent(double part, double whole) {
    return std::clamp(part / whole * 100, 0.0, 100.0);
}

}  // namespace

std::string duelClock(double seconds) {
    const auto whole = static_cast<long>(std::floor(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

PvpHud::PvpHud(const std::string& ownName, const std::string& otherName) {
    setSize(screen::size);
    auto& topBar = add<Sprite>("data/UnparalleledReadyScene/bg.png")
                       .anchored(anchor::topRight)
                       .at(screen::width, screen::height - kTopBarDrop)
                       .named("topBar");
    own_ = buildHull(battle::Side::player, ownName);
    other_ = buildHull(battle::Side::opponent, otherName);
    clock_ = topBar.add<DigitStrip>(kClockDigits, kClockOverlap).anchored(anchor::left).at(kClockAt).named("clock");
}

PvpHud::Hull PvpHud::buildHull(battle::Side side, const std::string& name) {
    const bool own = side == battle::Side::player;
    // The opponent's bars are the player's seen in a mirror, so that they drain towards the middle too.
    auto& bars = add<Node>().at(own ? 0 : screen::width, kHullY).named(own ? "hull" : "otherHull");
    if (!own) bars.setScale(Vec2{-1, 1});
    // The bars' troughs are drawn on the top bar.
    Hull made;
    made.cap = bars.add<ProgressTimer>("data/stage/maxhp.png").anchored(anchor::left).at(kHullBarX, 0);
    made.hp = bars.add<ProgressTimer>("data/stage/nowhp.png").anchored(anchor::left).at(kHullBarX, 0);
    made.cap->setPercentage(100);
    made.hp->setPercentage(100);
    made.cork = bars.add<Sprite>("data/stage/cork.png").at(kHullBarX + kHullBarLength, 0).named("cork");
    bars.add<Sprite>("data/stage/hp_icon.png").at(kHullBarX - 24, 0);
    const double nameX = kHullBarX;
    add<Label>(name, style::overlay.sized(22))
        .anchored(own ? anchor::left : anchor::right)
        .at(own ? nameX : screen::width - nameX, kNameY)
        .named(own ? "ownName" : "otherName");
    return made;
}

void PvpHud::updateHP(battle::Side side, double hp, double maxhp, double reference) {
    if (reference <= 0) return;
    Hull& shown = hull(side);
    const double cap = percent(maxhp, reference);
    shown.hp->setPercentage(percent(hp, reference));
    shown.cap->setPercentage(cap);
    shown.cork->setPosition({kHullBarX + kHullBarLength * cap / 100, 0});
}

void PvpHud::showTime(double seconds) {
    clock_->show(duelClock(seconds));
}

}  // namespace ms
