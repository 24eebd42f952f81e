/*
 * Sells the forge boxes and lets the clerk talk. A tap checks the purchase flag, then the shards,
 * and sends the box's position; the result does not return here but reaches the shop, which then
 * calls `increment` to recolour the price. Shards are read from the user whenever they are needed,
 * so prices and count follow what is held at that moment. The clerk's line changes on a timer that
 * the page's update drives.
 */
#include "app/scenes/exchange/ForgePage.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Exchange.h"
#include "app/rules/Bag.h"
#include "app/scenes/exchange/ExchangeShopScene.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr const char* kShardIcon = "data/common/endlessdust.png";
constexpr Color kShort{255, 0, 0};
constexpr double kFirstBoxX = 530;
constexpr double kBoxPitch = 250;
constexpr double kBoxY = 330;
constexpr double kPriceIcon = 40;

/// The line shown last, so that the next page does not open on it again.
int lastLine = 0;

}  // namespace

ForgePage::ForgePage(ExchangeShopScene& shop) : NodeOf(shop) {
    setName("forgePage");
    addClerk("data/icon/hero/huanggai_b.png", "data/exchange/title_forge.png");
    addTalk();
    // Gives the bubble its first words at once; the timer would leave it empty for ten seconds.
    changeNpcTalk();
    onUpdate([this](double dt) {
        talked_ += dt;
        if (talked_ < kTalkSeconds) return;
        talked_ = 0;
        changeNpcTalk();
    });
    addCurrencyCount(kShardIcon, [this] { return shards(); });
    addIcon();
}

int ForgePage::shards() const {
    return PublicMethod::getMaterialNum(app_.user(), db::kShardId);
}

// A box without a cost is skipped but keeps its slot, since place and position both come from the
// index. The third box has position 3 and x 530 + 2 * 250 = 1030, whether or not the second is
// shown.
void ForgePage::addIcon() {
    const auto& boxes = app_.db().swapShop->forge;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const db::ForgeBox& box = boxes[i];
        if (box.cost.empty()) continue;
        const int position = static_cast<int>(i) + 1;
        const int price = box.cost.front();
        const Vec2 at{kFirstBoxX + static_cast<double>(i) * kBoxPitch, kBoxY};
        // The clamp keeps the picture among the three box pictures even for a type outside 1 to 3.
        add<Button>(fmt::format("data/exchange/box{}.png", std::clamp(box.type, 1, 3)))
            .named(fmt::format("box{}", position))
            .at(at)
            .onTap([this, position, price] { tapBox(position, price); });
        auto& row = add<Row>(4).anchored(anchor::center).at(at.x, at.y - 120);
        row.append<Sprite>(kShardIcon).fitted(kPriceIcon, kPriceIcon);
        prices_.push_back({position, price,
                           row.append<Label>(std::to_string(price), style::overlay.sized(28))
                               .named(fmt::format("price{}", position))});
        showPrice(prices_.back());
    }
}

// The position is remembered for `increment`, which is told nothing about what was bought. Holding
// exactly the price is enough: a price of 50 with 50 shards goes on to the forge.
void ForgePage::tapBox(int position, int price) {
    clickIndex_ = position;
    if (shop_.isClick()) return;
    if (price > shards()) {
        return showShortage("战场碎片不足，需前往北伐中原收集", [&app = app_] { app.enterExpedition(); });
    }
    forge(position);
}

void ForgePage::forge(int position) {
    // The result can be ignored, because `tapBox` has already turned back if a purchase was under
    // way.
    shop_.beginPurchase();
    ExchangeShopScene& shop = shop_;
    // What the box gave comes by itself and reaches the shop; an unanswered request keeps the shop waiting.
    app_.send(msg::SwapPiece{position}, waitForAck(kWait)).onFailure(shop, [&shop] { shop.endPurchase(); });
}

void ForgePage::resetDust() {
    redrawCurrencyCount();
}

// Finds nothing when no box was tapped on this page, as `clickIndex_` starts at 0 and positions at
// 1.
void ForgePage::increment() {
    const auto tapped = std::ranges::find(prices_, clickIndex_, &PriceTag::position);
    if (tapped != prices_.end()) showPrice(*tapped);
}

// Lines are numbered from 1, so the initial `lastLine` of 0 rules none out. The draw repeats until
// the line differs from the last; with a single line it could never differ, hence the check on
// `count`.
void ForgePage::changeNpcTalk() {
    const std::vector<std::string>& lines = app_.db().equipShop->news;
    if (lines.empty()) return;
    const int count = static_cast<int>(lines.size());
    int line = app_.random().between(1, count);
    while (count > 1 && line == lastLine) line = app_.random().between(1, count);
    lastLine = line;
    say(nth(lines, line));
}

// Red uses the same limit as the refusal in `tapBox`, so a white price is one the shards cover
// when it is coloured.
void ForgePage::showPrice(const PriceTag& tag) const {
    if (tag.label) tag.label->setTextColor(shards() < tag.price ? kShort : Color::white());
}

}  // namespace ms
