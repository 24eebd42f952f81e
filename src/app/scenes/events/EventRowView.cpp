/*
 * Draws one row of an event page from its look and switches it between pending, ready and claimed.
 * The constructor creates every part that the look asks for, whatever the state, and keeps handles
 * to those that depend on it; show() then only toggles visibility, pictures and colours. Optional
 * parts leave their handles empty, which show() tests before use. Presses on either button go to
 * the single handler set with onPress.
 */
#include "app/scenes/events/EventRowView.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr const char* kBase = "data/rechargeActivety/rechargeBase.png";
constexpr const char* kClaimedBase = "data/rechargeActivety/rechargeBase2.png";
constexpr const char* kLine = "data/rechargeActivety/rechargeLine.png";
constexpr const char* kClaimedLine = "data/rechargeActivety/rechargeLine2.png";
constexpr const char* kPlate = "data/rechargeActivety/plate.png";
constexpr const char* kPriceBox = "data/rechargeActivety/priceBox.png";
constexpr const char* kSmallDiamond = "data/common/diamondbig.png";
constexpr const char* kBigDigits = "data/common/eighth/";
constexpr const char* kRankDigits = "data/common/nine/";

constexpr double kMargin = 26;
constexpr double kHeadY = 104;
constexpr double kHeadSize = 26;
constexpr double kDividerY = 86;
constexpr double kStripY = 42;
constexpr double kIconScale = 0.56;
constexpr double kIconPitch = 88;
constexpr double kAmountY = 10;
constexpr double kSmallIcon = 30;
constexpr double kDigitOverlap = 3;
constexpr Vec2 kControl{806, 62};
constexpr Vec2 kOffer{584, 48};
constexpr Vec2 kMeal{470, 52};
constexpr double kPriceDrop = 46;
constexpr double kButtonRise = 14;
constexpr double kRankScale = 0.6;

Color headColor(bool claimed) {
    return claimed ? style::cream : style::brown;
}

std::string amountText(int count) {
    return fmt::format("x{}", count);
}

}  // namespace

// Places the pieces from left to right and returns the width they take, so that the caller can go
// on after them or centre them. A diamond advances 30 + 2 = 32 units, a text its label's width: a
// diamond followed by a text 50 wide returns 82.
double addTextLine(Node& parent, const TextLine& line, Vec2 left, double size, Color color,
                   std::vector<Handle<Label>>* words) {
    double x = left.x;
    for (const LinePiece& piece : line) {
        if (piece.kind == LinePiece::Kind::diamond) {
            parent.add<Sprite>(kSmallDiamond).fitted(kSmallIcon, kSmallIcon).at(x + kSmallIcon / 2, left.y);
            x += kSmallIcon + 2;
            continue;
        }
        const bool red = piece.kind == LinePiece::Kind::red;
        auto& label = parent.add<Label>(piece.text, style::body.sized(size).colored(red ? style::red : color))
                          .anchored(anchor::left)
                          .at(x, left.y);
        // Red pieces are left out of the list, because show() recolours whatever is in it and they
        // have to stay red.
        if (words && !red) words->push_back(label);
        x += label.width();
    }
    return x - left.x;
}

// Builds a number from one picture per character and returns the distance advanced, in the
// parent's own units before any scaling. With no pitch, each picture advances by its width less 3,
// the last one included: two digits 20 wide return 34. A given pitch replaces that for every
// picture.
double addBigNumber(Node& parent, const std::string& folder, const std::string& text, Vec2 left,
                    std::optional<double> pitch) {
    double x = left.x;
    const auto place = [&](const std::string& name) {
        auto& digit = parent.add<Sprite>(folder + name + ".png").anchored(anchor::left).at(x, left.y);
        x += pitch.value_or(digit.width() - kDigitOverlap);
    };
    // Only this folder's numbers get a leading x, which advances like a digit and counts in the
    // returned width.
    if (folder == kBigDigits) place("x");
    // A point cannot simply name its picture as the digits do, so it maps to spot.png.
    for (const char c : text) place(c == '.' ? "spot" : std::string(1, c));
    return x - left.x;
}

EventRowView::EventRowView(MyApp& app, const EventRow& row) : app_(app), look_(row.look) {
    setName("row" + row.key);
    setSize(kSize);
    background_ = add<Sprite>(kBase).named("background").at(center());
    addHead(look_);
    addRewards(look_);
    if (look_.offer) addOffer(*look_.offer);
    if (!look_.mealPicture.empty()) add<Sprite>(look_.mealPicture).named("meal").at(kMeal);
    addControl(row);
    // Has to come last: it reads the handles that the calls above fill in, and claim_ and
    // background_ are used there without a test.
    show(row.state);
}

void EventRowView::addHead(const EventRowLook& look) {
    double x = kMargin;
    // A badge replaces the whole head. Title, hint and divider are not made, so headText_ and
    // divider_ stay empty for show().
    if (look.vipBadge > 0) {
        auto& badge = add<Node>().named("vipBadge");
        auto& sign = badge.add<Sprite>("data/common/vip1/vip.png").anchored(anchor::left).at(x, kHeadY - 4);
        addBigNumber(badge, "data/common/vip3/", std::to_string(look.vipBadge), {x + sign.width() + 4, kHeadY - 4});
        return;
    }
    auto& title = add<Node>().named("title");
    // The returned width moves x to the title's end, from where the hint starts 24 units further
    // on. The labels of both are collected in headText_ for recolouring.
    x += addTextLine(title, look.title, {x, kHeadY}, kHeadSize, headColor(false), &headText_);
    if (!look.hint.empty()) {
        auto& hint = add<Node>().named("hint");
        addTextLine(hint, look.hint, {x + 24, kHeadY}, kHeadSize - 4, headColor(false), &headText_);
    }
    if (look.divider) divider_ = add<Sprite>(kLine).named("divider").anchored(anchor::left).at(kMargin, kDividerY);
}

void EventRowView::addRewards(const EventRowLook& look) {
    // One big reward excludes the strip, which is ignored when both are set.
    if (look.big) {
        auto& big = add<Node>().named("bigReward");
        // The icon stands for the kind alone, hence the count of 0; the real count is drawn beside
        // it in picture digits.
        big.add<GoodsIco>(app_, Reward{look.big->kind, {}, 0},
                          GoodsStyle{.name = false, .amount = GoodsAmount::none, .currency = CurrencyLook::alone})
            .scaled(kIconScale)
            .at(kMargin + 34, kStripY);
        addBigNumber(big, kBigDigits, std::to_string(look.big->count), {kMargin + 80, kStripY}, look.bigPitch);
        return;
    }
    for (std::size_t i = 0; i < look.strip.size(); ++i) {
        const Reward& reward = look.strip[i];
        // Icon centres start at 26 + 34 = 60 and go on in steps of 88: 60, 148, 236.
        const Vec2 at{kMargin + 34 + static_cast<double>(i) * kIconPitch, kStripY + 8};
        auto& icon = add<GoodsIco>(app_, reward,
                                   GoodsStyle{.name = false, .amount = GoodsAmount::none, .currency = look.currency});
        icon.named(fmt::format("reward{}", i + 1)).scaled(kIconScale).at(at);
        if (reward.isItem()) icon.withDetail();
        // Equipment never shows its amount; the activities leave an amount of 1 unsaid.
        const bool labelled = look.countsOne ? reward.kind != RewardKind::equipment : reward.count > 1;
        if (labelled) {
            add<Label>(amountText(reward.count), style::caption.sized(20)).at(at.x, kAmountY);
        }
    }
}

void EventRowView::addOffer(const db::OfferPrice& price) {
    auto& box = add<Sprite>(kPriceBox).named("offer").at(kOffer);
    const double middle = box.height() / 2;
    box.add<Sprite>(kSmallDiamond).fitted(kSmallIcon, kSmallIcon).at(24, middle);
    auto& full = box.add<Label>(fmt::format("原价：{}", price.full), style::onPaper.sized(20))
                     .anchored(anchor::left)
                     .at(44, middle + 14);
    // Strikes out the full price. The line takes its length from the finished label, so it fits a
    // price of any number of digits.
    box.add<Shapes>().line({44, middle + 14}, {44 + full.width(), middle + 14}, 2, style::darkRed);
    box.add<Label>(fmt::format("现价：{}", price.current), style::onPaper.sized(22).colored(style::darkRed))
        .anchored(anchor::left)
        .at(44, middle - 14);
}

void EventRowView::addControl(const EventRow& row) {
    const EventRowLook& look = row.look;
    // A price under the button needs room, so the button moves up from 62 to 76. The price is its
    // child, and so is shown and hidden with it.
    const Vec2 buttonAt = look.priceBelow > 0 ? Vec2{kControl.x, kControl.y + kButtonRise} : kControl;
    // Made for every row, even one that is not ready, because the state can change later without a
    // rebuild.
    claim_ = add<Button>(look.readyPicture).named("claim").at(buttonAt);
    claim_->onTap([this] {
        if (onPress_) onPress_();
    });
    if (look.priceBelow > 0) {
        auto& price = claim_->add<Node>().named("price").at(claim_->width() / 2 - 40, -kPriceDrop / 2 - 6);
        price.add<Sprite>(kSmallDiamond).fitted(kSmallIcon, kSmallIcon).at(0, 0);
        price.add<Label>(std::to_string(look.priceBelow), style::caption.sized(22)).anchored(anchor::left).at(18, 0);
    }
    // Shares the handler with the claim button. show() never has both visible, so the row's state
    // tells which one was pressed.
    if (look.rechargeButton) {
        go_ = add<Button>(look.goPicture).named("go").at(kControl);
        go_->onTap([this] {
            if (onPress_) onPress_();
        });
    }
    if (!look.plate.empty()) {
        auto& plate = add<Sprite>(kPlate).named("progress").at(kControl);
        auto& line = plate.add<Node>();
        // The text is laid out from 0 first, since its width is known only afterwards; the line
        // node is then shifted to centre it.
        double width = addTextLine(line, look.plate, {0, 0}, 22, style::cream);
        if (look.rank > 0) {
            auto& rank = line.add<Node>().named("rank").scaled(kRankScale).at(width, 0);
            // The digits are measured inside a node scaled by 0.6, so their width is scaled before
            // it is added. On a plate 160 wide, a text of 100 and digits of 50 make 100 + 30 =
            // 130, and the line starts at 15.
            width += addBigNumber(rank, kRankDigits, std::to_string(look.rank), {0, 0}) * kRankScale;
        }
        line.at((plate.width() - width) / 2, plate.height() / 2);
        plate_ = plate;
    }
    // A look without a stamp leaves claimed_ empty, which also keeps the row in its unclaimed
    // colours.
    if (!look.stampPicture.empty()) claimed_ = add<Sprite>(look.stampPicture).named("claimed").at(kControl);
}

EventRowView& EventRowView::onPress(std::function<void()> handler) {
    onPress_ = std::move(handler);
    return *this;
}

// Changes only what is drawn; the EventRow that the view was built from is not touched.
void EventRowView::markClaimed() {
    show(ClaimState::claimed);
}

void EventRowView::show(ClaimState state) {
    // The claimed look needs both the state and a stamp. A claimed row without one still loses its
    // button, go button and plate, but keeps the normal background, divider and text colour.
    const bool claimed = state == ClaimState::claimed && claimed_;
    claim_->setVisible(state == ClaimState::ready);
    if (go_) go_->setVisible(state == ClaimState::pending);
    // While pending, the go button wins over the progress plate, as both stand at the same place.
    if (plate_) plate_->setVisible(state == ClaimState::pending && !go_);
    if (claimed_) claimed_->setVisible(claimed);
    // Pictures and colours are set in both directions, so show() can also take a row from claimed
    // back to another state.
    background_->setPicture(claimed ? kClaimedBase : kBase);
    if (divider_) divider_->setPicture(claimed ? kClaimedLine : kLine);
    for (const Handle<Label>& words : headText_) {
        if (words) words->setTextColor(headColor(claimed));
    }
}

}  // namespace ms
