/*
 * Builds the strip above an event page's rows and sizes itself to what it holds, so a page can
 * place its rows by the head's height. The constructor picks one of three outcomes from the event
 * type: the fund offer, a countdown, or nothing at height 0. The offer is drawn once from the
 * record, while the countdown refreshes its labels on each update and writes the remaining seconds
 * back to the player's record.
 */
#include "app/scenes/events/EventPageHead.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/net/messages/Events.h"
#include "app/scenes/events/EventRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr double kPriceIcon = 0.4;

// The first growth fund row in table order supplies both price and level; null means that there is
// no offer to draw.
const db::GiftRecharge* fundRow(const Database& database) {
    for (const db::GiftRecharge& row : database.giftRecharge) {
        if (row.type == db::EventType::growthFund) return &row;
    }
    return nullptr;
}

}  // namespace

EventPageHead::EventPageHead(MyApp& app, db::EventType type, double width) : app_(app) {
    named("pageHead");
    setAnchor(anchor::topLeft);
    setSize({width, 0});
    const RechargeRecord& record = app_.record().eventRecord(type);
    if (type == db::EventType::growthFund) {
        addFundOffer(record);
    } else if (EventTimer::counts(type)) {
        addCountdown(type, record);
    }
}

void EventPageHead::addCountdown(db::EventType type, const RechargeRecord& record) {
    // Each count that the timer reports is stored in the player's record, so the record keeps pace
    // with the labels.
    timer_.emplace(type, record, [this, type](int seconds) { app_.record().countEventDown(type, seconds); });
    // The head takes its room whether or not there is anything to count.
    setSize({width(), kCountdownHeight});
    // Without a running timer the head keeps its 39 units of height but gets no labels and no
    // update handler.
    if (!timer_->running()) return;
    // The caption ends at the middle and the time starts 8 units to its right, so either text can
    // change its width without running into the other.
    const Vec2 middle{width() / 2, kCountdownHeight / 2};
    caption_ = add<Label>(timer_->caption(), style::body).named("countdownCaption").anchored(anchor::right).at(middle);
    time_ = add<Label>(timer_->text(), style::caption.sized(26).colored(style::gold))
                .named("countdown")
                .anchored(anchor::left)
                .at(middle.x + 8, middle.y);
    // The timer advances first, so both labels show the state of this frame. The caption is set
    // again too, since it is also read from the timer.
    onUpdate([this](double dt) {
        timer_->advance(dt);
        caption_->setText(timer_->caption());
        time_->setText(timer_->text());
    });
}

void EventPageHead::addFundOffer(const RechargeRecord& record) {
    const db::GiftRecharge* row = fundRow(app_.db());
    // Leaves the height at 0, as on a page without an offer.
    if (!row) return;
    setSize({width(), kFundHeight});
    auto& band = add<Board>(PanelStyle::rowLit, width(), kFundHeight - 10).anchored(anchor::center);
    band.at(width() / 2, kFundHeight / 2);

    const Vec2 action{band.width() - 110, band.height() / 2};
    // A nonzero num in entry 1 of the record marks the fund as bought. The mark then takes the
    // button's place, and neither price nor button is made.
    if (infoAt(record, 1).num != 0) {
        band.add<Sprite>("data/rechargeActivety/purchased.png").named("fundBought").at(action);
        return;
    }
    auto& price = band.add<Node>().anchored(anchor::center).at(action.x - 190, action.y);
    price
        .add<GoodsIco>(app_, Reward::diamond(0),
                       GoodsStyle{.name = false, .amount = GoodsAmount::none, .currency = CurrencyLook::alone})
        .scaled(kPriceIcon)
        .at(0, 0);
    price.add<Label>(std::to_string(row->growthFundPrice), style::caption.sized(30).colored(style::gold))
        .anchored(anchor::left)
        .at(30, 0);
    // Copied out so that the handler holds a plain number and not the table row.
    const int vipLevel = row->vipLv;
    band.add<Button>("data/popUpBox/buy.png").named("buyFund").at(action).onTap([this, vipLevel] {
        buyFund(vipLevel);
    });
}

// Checks the level before anything is sent; a level equal to the one asked is enough.
void EventPageHead::buyFund(int vipLevel) {
    // The same words whatever the level asked, as the players know them.
    if (app_.user().vipLv < vipLevel) return void(app_.alert("等级不足VIP2"));
    app_.send(msg::BuyGrowthFund{static_cast<int>(db::EventType::growthFund)},
              WaitSpec{{MsgID::SEND_RECHARGE_GAINED_CODES}, kWait});
}

}  // namespace ms
