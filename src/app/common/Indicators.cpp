/*
 * Small state displays that are changed in place. `Bar` resizes its fill and `PriceTag` rewrites
 * its label, while `StarRow` and a counted `RedDot` remove their children and build them again. A
 * toast needs no owner: it is added to the running scene and removes itself after its animation.
 */
#include "app/common/Indicators.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

constexpr double kBarRim = 4;

std::string fillOf(BarColor color) {
    // Indexed by the enum's value, so the order must follow `BarColor`.
    constexpr const char* kNames[] = {"jade", "red", "gold", "blue"};
    return std::string("data/kit/bar_") + kNames[static_cast<int>(color)] + ".png";
}

}  // namespace

Bar::Bar(BarColor color, double width, double height) : Bar(fillOf(color), width, height) {}

// The text is three quarters of the bar's height, but at least 18: a height of 40 gives 30, the
// default 26 gives 18 in place of 19.
Bar::Bar(const std::string& fill, double width, double height)
    : NodeOf("data/kit/bar_back.png", width, height),
      fill_(add<NineSlice>(fill).anchored(anchor::left).at(kBarRim, height / 2)),
      label_(add<Label>("", style::caption.sized(std::max(18, static_cast<int>(height * 0.75)))).at(center())) {
    setShare(0);
}

Bar& Bar::setShare(double share, Fill fill) {
    // Clamps to 0 to 1, and a NaN counts as 0 because the comparison fails. A bar 108 wide has 100
    // inside its rims, so a share of 0.25 draws 25.
    const double part = share > 0 ? std::min(share, 1.0) : 0;
    const Size inner{width() - 2 * kBarRim, height() - 2 * kBarRim};
    if (fill == Fill::alongX) {
        fill_.anchored(anchor::left).at(kBarRim, height() / 2).sized(inner.width * part, inner.height);
    } else {
        fill_.anchored(anchor::bottomLeft).at(kBarRim, kBarRim).sized(inner.width, inner.height * part);
    }
    // A nine-slice keeps its rims at no width: an empty bar draws no fill at all.
    fill_.setVisible(share > 0);
    return *this;
}

Bar& Bar::show(double value, double limit) {
    label_.setText(numberText(value) + "/" + numberText(limit));
    // A limit of 0 or less shows a full bar and avoids the division.
    return setShare(limit > 0 ? value / limit : 1);
}

StarRow::StarRow(int lit, int total, StarLook look) : look_(std::move(look)) {
    setAnchor(anchor::center);
    show(lit, total);
}

void StarRow::show(int lit, int total) {
    constexpr int kMostStars = 20;
    removeChildren();
    // A row without a dark picture shows only the stars that are won.
    const int count = std::clamp(look_.unlit.empty() ? lit : std::max(lit, total), 0, kMostStars);
    Size cell{};
    for (int i = 0; i < count; ++i) {
        auto& star = add<Sprite>(i < lit ? look_.lit : look_.unlit).named("star");
        if (look_.size) star.fitted(*look_.size, *look_.size);
        cell = {std::max(cell.width, star.width() * star.scale().x),
                std::max(cell.height, star.height() * star.scale().y)};
    }
    int i = 0;
    // A second pass, as the centres depend on the largest star. Five stars 30 wide at a pitch of
    // 34 stand at 15, 49 and so on, in a row 30 + 4 * 34 = 166 wide.
    for (Node* star : children()) star->setPosition({cell.width / 2 + i++ * look_.pitch, cell.height / 2});
    sized(count > 0 ? cell.width + (count - 1) * look_.pitch : 0, cell.height);
}

RedDot::RedDot(const std::string& picture) : NodeOf(picture) {
    named(picture == kNew ? "newMark" : "redDot").atZ(10);
}

// An existing mark is found by its type among the direct children and only shown or hidden: it
// keeps its first picture and place. With nothing waiting and no mark yet, none is added.
void RedDot::mark(Node& owner, bool waiting, const std::string& picture) {
    constexpr double kInset = 10;
    for (Node* child : owner.children()) {
        if (dynamic_cast<RedDot*>(child)) return child->setVisible(waiting);
    }
    const Rect box = owner.bounds();
    if (waiting) owner.add<RedDot>(picture).at(box.right() - kInset, box.top() - kInset);
}

void RedDot::showCount(int count) {
    constexpr int kMostShown = 99;
    removeChildren();
    setVisible(count > 0);
    // 150 is written as 99.
    add<Label>(std::to_string(std::min(count, kMostShown)), style::caption.sized(16)).at(center());
}

PriceTag::PriceTag(const std::string& icon, double amount, const TextStyle& text) : NodeOf(4), color_(text.color) {
    const double side = text.size * 1.3;
    setAnchor(anchor::center);
    add<Sprite>(icon).fitted(side, side);
    amount_ = &add<Label>("", text);
    show(amount);
}

PriceTag& PriceTag::show(double amount, bool affordable) {
    amount_->setText(numberText(amount));
    // `color_` keeps the colour given at the start, so an amount that becomes affordable again
    // loses its red.
    amount_->setTextColor(affordable ? color_ : style::red);
    // The new text may have another width, so the row is laid out again.
    layOut();
    return *this;
}

void showToast(const std::string& text, Color color, Vec2 position) {
    constexpr int kAboveModals = 200000;
    constexpr Size kPadding{160, 24};
    constexpr Vec2 kRise{0, 70};
    Node& toast = engine().scene()->add<Node>().at(position).atZ(kAboveModals);
    const Label& label = toast.add<Label>(text, style::overlay.sized(28).colored(color));
    // Measured from the label, so it is made second; the negative z puts it behind the text all
    // the same. A label 240 wide gets a band of 400.
    toast.add<NineSlice>("data/kit/band.png", label.width() + kPadding.width, label.height() + kPadding.height).atZ(-1);
    // The steps run in turn: 1.2 seconds of rising, 0.3 of fading, then removal.
    toast.run(act::sequence(act::moveBy(1.2, kRise, Ease::exponentialOut), act::fadeOut(0.3), act::removeSelf()));
}

}  // namespace ms
