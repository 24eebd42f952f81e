/*
 * Supplies the parts that exchange pages share: the clerk with a speech bubble, the currency count
 * and the shortage dialog. A derived page calls what it needs while it is built, and later asks
 * for new words or a new count. The count comes from a function the page hands over, so a redraw
 * shows what that function returns at that moment.
 */
#include "app/scenes/exchange/ExchangePage.h"

#include "app/common/Digits.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/scenes/exchange/ExchangeShopScene.h"

namespace ms {
namespace {

constexpr Vec2 kFigureAt{210, 290};
constexpr Size kFigureSize{300, 330};
constexpr Vec2 kBubbleAt{230, 500};
constexpr Size kBubbleSize{370, 100};
/// Keeps the clerk's words clear of the bubble's corner ornaments.
constexpr double kBubbleMargin = 34;
constexpr Vec2 kTitleAt{640, 596};
constexpr Vec2 kCountAt{800, 84};
constexpr double kCountIcon = 46;
constexpr int kShortageSize = 30;
constexpr ModalOptions kShortageLayer{.alpha = 180};

}  // namespace

// Keeps references to the shop and its app, so both must outlive the page.
ExchangePage::ExchangePage(ExchangeShopScene& shop) : shop_(shop), app_(shop.app()) {}

void ExchangePage::addClerk(const std::string& figure, const std::string& title) {
    add<Sprite>(figure)
        .named("clerk")
        .anchored(anchor::center)
        .fitted(kFigureSize.width, kFigureSize.height)
        .at(kFigureAt);
    add<Sprite>(title).named("title").at(kTitleAt);
}

void ExchangePage::addTalk() {
    add<Board>(PanelStyle::paper, kBubbleSize.width, kBubbleSize.height)
        .named("clerkBubble")
        .anchored(anchor::center)
        .at(kBubbleAt);
    // The text wraps at 370 - 2 * 34 = 302, which leaves the margin free on both sides.
    speech_ = add<Label>("", style::onPaper.sized(22).wrapped(kBubbleSize.width - 2 * kBubbleMargin))
                  .named("clerkLine")
                  .at(kBubbleAt);
}

// Does nothing on a page that has no bubble, so `addTalk` must come before the first line.
void ExchangePage::say(const std::string& line) {
    if (speech_) speech_->setText(line);
}

// The icon and the function are stored before the redraw because the redraw reads both.
void ExchangePage::addCurrencyCount(const std::string& icon, std::function<int()> count) {
    currencyIcon_ = icon;
    currencyHeld_ = std::move(count);
    redrawCurrencyCount();
}

// The row is built anew each time, and the old one must go first or two counts would overlap. A
// page that never set a currency is left alone.
void ExchangePage::redrawCurrencyCount() {
    if (!currencyHeld_) return;
    if (currencyCount_) currencyCount_->remove();
    auto& row = add<Row>(6).named("currencyCount").anchored(anchor::center).at(kCountAt);
    row.append<Sprite>(currencyIcon_).fitted(kCountIcon, kCountIcon);
    row.append<DigitStrip>(Digits::gold).show(fmt::format("x{}", currencyHeld_()));
    currencyCount_ = row;
}

void ExchangePage::showShortage(const std::string& text, std::function<void()> go) {
    ExchangeShopScene& shop = shop_;
    DialogOptions dialog{.text = text, .size = kShortageSize};
    // Tested before `go` is moved into the listener below, since it can't be relied on afterwards.
    // Without a `go` the dialog keeps its default buttons.
    if (go) dialog.buttons = {{.normal = "data/common/goto1.png", .pressed = "data/common/goto2.png", .name = "go"}};
    // Captures the shop rather than the page, so the listener does not depend on this page still
    // being there. The purchase ends before `go` runs, as `go` may leave the shop.
    dialog.listener = [&shop, go = std::move(go)](int tag) {
        shop.endPurchase();
        if (tag == Dialog::kOk && go) go();
    };
    app_.showDialog(std::move(dialog), kShortageLayer);
}

}  // namespace ms
