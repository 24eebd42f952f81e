#include "app/scenes/pvp/PvpHud.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/common/Style.h"

namespace ms {
namespace {

// A hull: bars 200 long from x 60 of its node, shown half as large again; the cork marks the lowered maximum.
constexpr double kHullScale = 1.5;
constexpr double kHullBarX = 60;
constexpr double kHullBarLength = 200;
constexpr double kHullY = 668;
constexpr double kHullInset = 14;
constexpr double kNameY = 632;
constexpr Vec2 kClockAt{640, 672};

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
    add<Sprite>("data/stage/topBgNormal.png").anchored(anchor::topRight).at(screen::width, screen::height);
    own_ = buildHull(battle::Side::player, ownName);
    other_ = buildHull(battle::Side::opponent, otherName);
    add<Sprite>("data/arena/clockPlate.png").at(kClockAt);
    clock_ = add<Label>("", style::caption.sized(34).colored(style::gold)).at(kClockAt).named("clock");
}

PvpHud::Hull PvpHud::buildHull(battle::Side side, const std::string& name) {
    const bool own = side == battle::Side::player;
    // The opponent's bars are the player's seen in a mirror, so that they drain towards the middle too.
    auto& bars =
        add<Node>().at(own ? kHullInset : screen::width - kHullInset, kHullY).named(own ? "hull" : "otherHull");
    bars.setScale(Vec2{own ? kHullScale : -kHullScale, kHullScale});
    bars.add<Sprite>("data/stage/hpBg.png").anchored(anchor::left).at(kHullBarX - 6, 0);
    Hull made;
    made.cap = bars.add<ProgressTimer>("data/stage/hpMax.png").anchored(anchor::left).at(kHullBarX, 0);
    made.hp = bars.add<ProgressTimer>("data/stage/hpBar.png").anchored(anchor::left).at(kHullBarX, 0);
    made.cap->setPercentage(100);
    made.hp->setPercentage(100);
    made.cork = bars.add<Sprite>("data/stage/cork.png").at(kHullBarX + kHullBarLength, 0);
    bars.add<Sprite>("data/stage/hpIcon.png").at(kHullBarX - 24, 0);
    const double middle = (kHullBarX + kHullBarLength / 2) * kHullScale;
    made.text = add<Label>("", style::caption.sized(22))
                    .at(own ? kHullInset + middle : screen::width - kHullInset - middle, kHullY)
                    .named(own ? "hp" : "otherHp");
    const double nameX = kHullInset + kHullBarX * kHullScale;
    add<Label>(name, style::overlay.sized(22).colored(own ? style::jade : style::red))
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
    shown.text->setText(fmt::format("{}", static_cast<long>(std::ceil(std::max(0.0, hp)))));
}

void PvpHud::showTime(double seconds) {
    clock_->setText(duelClock(seconds));
}

}  // namespace ms
