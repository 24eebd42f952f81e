/*
 * Shows a cost beside a coin, starting at an affordable 0 until show sets the real one.
 */
#include "app/scenes/equipment/GoldRow.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr const char* kCoin = "data/common/money1.png";
constexpr double kGap = 6;

}  // namespace

GoldRow::GoldRow(Look look) : NodeOf(kGap), look_(look) {
    setAnchor(anchor::center);
    add<Sprite>(kCoin);
    amount_ = add<Label>("0", style::caption.sized(look_.size).colored(look_.affordable));
    show(0, true);
}

GoldRow& GoldRow::show(int gold, bool affordable) {
    amount_->setText(std::to_string(gold));
    amount_->setTextColor(affordable ? look_.affordable : look_.tooDear);
    // Has to follow setText, since the label's width changes with the number of digits.
    layOut();
    return *this;
}

}  // namespace ms
