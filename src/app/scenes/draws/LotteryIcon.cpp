/*
 * Builds one chest's column: the picture, a single and a ten draw with their prices, and either a
 * countdown or a free sign. The two Draw members hold the state: the constructor fills them from
 * the database, the countdown marks one of them free when it ends, and a tap reads them to decide
 * whether a request may go to the host scene. The price rows have to exist before the countdown is
 * added, because going free hides one.
 */
#include "app/scenes/draws/LotteryIcon.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Panel.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Bag.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/draws/FreeDraws.h"
#include "app/scenes/draws/LotteryScene.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kGoldBase = 2000;
constexpr int kDiamondBase = 3000;
constexpr int kTenDraws = 10;
/// The campaign stage that opens the diamond chest's single draw.
constexpr int kDiamondSingleStage = 10000005;

// Heights relative to the icon. The price rows land at -10 + 50 = 40 and -160 + 50 = -110, which
// leaves the countdown at -62 between the single button and the ten draw's price.
constexpr double kChestY = 150;
constexpr double kOneY = -10;
constexpr double kTenY = -160;
constexpr double kPriceAbove = 50;
constexpr double kCountdownY = -62;
constexpr double kExplainY = -225;

std::string currencyIcon(Currency currency) {
    return currency == Currency::diamond ? "data/top/diamond.png" : "data/top/money.png";
}

/// The ten draw's explanation from its first line break on, the break kept: the promises under an empty line.
std::string promisesOf(const std::string& explain) {
    const auto lineBreak = explain.find('\n');
    return lineBreak == std::string::npos ? std::string{} : explain.substr(lineBreak);
}

}  // namespace

int LotteryIcon::baseOf(Currency currency) {
    return currency == Currency::diamond ? kDiamondBase : kGoldBase;
}

LotteryIcon::LotteryIcon(LotteryScene& host, Currency currency)
    : host_(host), app_(host.app()), currency_(currency), base_(baseOf(currency)) {
    const bool diamonds = currency == Currency::diamond;
    const auto priceOf = [&](int chestId) {
        const db::EquipChest* row = app_.db().equipChest.find(chestId);
        return row ? (diamonds ? row->diamonds : row->gold) : 0;
    };
    one_ = {base_ + 1, priceOf(base_ + 1), 1};
    ten_ = {base_ + 2, priceOf(base_ + 2), kTenDraws};

    add<Sprite>(diamonds ? "data/LotteryScene/chest_diamond.png" : "data/LotteryScene/chest_gold.png")
        .anchored(anchor::center)
        .at(0, kChestY)
        .scaled(0.8);

    const std::string name = diamonds ? "diamond" : "gold";
    addDrawButton(one_, kOneY).named(name + "One");
    addDrawButton(ten_, kTenY).named(name + "Ten");
    if (const db::EquipChest* row = app_.db().equipChest.find(ten_.chestId)) {
        add<Label>(promisesOf(row->explain), style::hint.colored(style::gold))
            .anchored(anchor::center)
            .at(0, kExplainY);
    }

    const FreeDraws& free = host_.freeDraws();
    // entryFor returns a key of the same map, so secondsLeft has a value to dereference.
    if (const auto entry = free.entryFor(base_)) addCountdown(*entry, *free.secondsLeft(*entry, app_.clock().now()));
}

Node& LotteryIcon::addDrawButton(Draw& draw, double y) {
    auto& row = add<Row>(8).anchored(anchor::center).at(0, y + kPriceAbove);
    row.append<Sprite>(currencyIcon(currency_)).named("priceIcon");
    row.append<Label>(std::to_string(draw.price), style::caption.sized(24));
    draw.priceRow = row;
    // Told apart by address, so the members one_ and ten_ themselves must be passed. The tap
    // handler also keeps this reference, and so sees a later change of free.
    const bool single = &draw == &one_;
    return add<Button>(single ? "data/LotteryScene/drawOne.png" : "data/LotteryScene/drawTen.png",
                       single ? "data/LotteryScene/drawOne_down.png" : "data/LotteryScene/drawTen_down.png")
        .at(0, y)
        .onTap([this, &draw, single] { tapped(draw, single); });
}

void LotteryIcon::addCountdown(int chestId, double seconds) {
    // A draw already due gets the free sign straight away, and no plate is built.
    if (seconds <= 0) return showIsFree(chestId);
    auto& plate = add<Board>(PanelStyle::insetDark, 240, 34).anchored(anchor::center).at(0, kCountdownY);
    auto& label = plate.add<Countdown>(style::hint.colored(style::jade), freeDrawText);
    label.named("freeCountdown").anchored(anchor::center).at(plate.center());
    label.start(seconds).onFinished([this, chestId] { showIsFree(chestId); });
    countdown_ = plate;
}

void LotteryIcon::showIsFree(int chestId) {
    if (countdown_) countdown_->remove();
    // For the gold chest, an entry of 2001 frees the single draw, and 2002 or above the ten draw.
    Draw& draw = chestId > base_ + 1 ? ten_ : one_;
    draw.free = true;
    // Hidden rather than removed, since the free sign is placed at its position.
    draw.priceRow->setVisible(false);
    add<Sprite>("data/LotteryScene/free.png").named("free").anchored(anchor::center).at(draw.priceRow->position());
}

void LotteryIcon::tapped(Draw& draw, bool single) {
    const User& user = app_.user();
    // The diamond chest's single draw opens with a stage, free or not.
    if (single && currency_ == Currency::diamond && !PublicMethod::clearance(user, kDiamondSingleStage)) {
        // The stage as the content names it, so that the lock names the stage that opens it.
        const db::Stage* stage = app_.db().taskInfo.findById(kDiamondSingleStage);
        app_.alert(fmt::format("通过{}获得", stage ? stage->name : "荆州篇5"));
        return;
    }
    // A free draw skips the balance but still needs bag room for its items. Each failed check ends
    // the tap before anything is requested.
    if (!draw.free && !app_.isEnough(draw.price, currency_, kDiamondStore)) return;
    if (!app_.hasBagRoom(draw.count, 0)) return;
    host_.requestDraw(draw.chestId, currency_, draw.free);
}

}  // namespace ms
