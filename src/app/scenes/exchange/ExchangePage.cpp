#include "app/scenes/exchange/ExchangePage.h"

#include "app/common/Digits.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/net/messages/PossessionState.h"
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

}  // namespace

ExchangePage::ExchangePage(ExchangeShopScene& shop) : shop_(shop), app_(shop.app()) {}

void ExchangePage::addClerk(const std::string& figure, const std::string& title) {
    add<Sprite>(figure)
        .named("clerk")
        .anchored(anchor::center)
        .fitted(kFigureSize.width, kFigureSize.height)
        .at(kFigureAt);
    add<Board>(PanelStyle::paper, kBubbleSize.width, kBubbleSize.height)
        .named("clerkBubble")
        .anchored(anchor::center)
        .at(kBubbleAt);
    speech_ = add<Label>("", style::onPaper.sized(22).wrapped(kBubbleSize.width - 2 * kBubbleMargin))
                  .named("clerkLine")
                  .at(kBubbleAt);
    add<TitlePlaque>(title).anchored(anchor::center).at(kTitleAt);
}

void ExchangePage::say(const std::string& line) {
    if (speech_) speech_->setText(line);
}

void ExchangePage::addCurrencyCount(const std::string& icon, std::function<int()> count) {
    auto& row = add<Row>(6).named("currencyCount").anchored(anchor::center).at(kCountAt);
    const auto draw = [&row, icon, count = std::move(count)] {
        row.removeChildren();
        row.append<Sprite>(icon).fitted(kCountIcon, kCountIcon);
        row.append<DigitStrip>(Digits::gold).show(fmt::format("x{}", count()));
    };
    draw();
    app_.listen<msg::ItemInfo>(row, [draw](const msg::ItemInfo&) { draw(); });
}

}  // namespace ms
