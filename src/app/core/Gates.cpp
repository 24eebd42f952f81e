// What stands between a tap and its action: a closed feature, a shortage, a full bag.

#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Bag.h"
#include "app/rules/FunctionGates.h"

namespace ms {
namespace {

constexpr ModalOptions kOfferLayer{.alpha = 178};
constexpr ModalOptions kShortageLayer{.alpha = 128};
constexpr int kShortageTextSize = 30;
constexpr Color kOfferOutline{82, 78, 70};
/// Of the diamond on the unlock button; the shortage dialog shows it whole.
constexpr double kPriceDiamondScale = 0.6;
/// In the clear upper half of the unlock button.
constexpr double kPriceY = 38;

std::unique_ptr<Row> diamondsAnd(const std::string& text, double scale = 1) {
    auto row = std::make_unique<Row>(8);
    // The scale is set after this append has laid the row out with the full-size picture; the
    // label's append then lays it out again, so the text closes up to the shrunk diamond.
    row->append<Sprite>("data/top/diamond.png").scaled(scale);
    row->append<Label>(text, style::body.sized(30));
    return row;
}

/// A dialog listener that runs the action for the first button, and nothing for closing.
std::function<void(int)> onButton(std::function<void()> action) {
    return [action = std::move(action)](int tag) {
        if (tag == Dialog::kOk) action();
    };
}

// The button leads to where more can be had: gold to its shop page, diamonds to the store the
// caller named, fragments to the expedition. The listeners run after this function has returned
// and hold the application by reference, so it has to outlive the dialog.
DialogOptions shortageOf(MyApp& app, Currency currency, std::string diamondStore) {
    switch (currency) {
        case Currency::gold:
            return {.text = "大人！你的金币不够！无法继续！",
                    .buttons = {{.normal = "data/enlist/earn_money.png", .pressed = "data/enlist/earn_money_down.png"}},
                    .listener = onButton([&app] { app.enterScene(kGoldShopPage); })};
        case Currency::diamond:
            return {
                .text = "大人！你的钻石不够！无法继续！",
                .buttons = {{.normal = "data/equipShop/recharge.png", .pressed = "data/equipShop/recharge_down.png"}},
                .listener = onButton([&app, diamondStore] { app.enterScene(diamondStore); })};
        case Currency::fragments: break;
    }
    return {.text = "战场碎片不足，需前往北伐中原收集",
            .buttons = {{.normal = "data/common/goto1.png", .pressed = "data/common/goto2.png"}},
            .listener = onButton([&app] { app.enterExpedition(); })};
}

}  // namespace

// An open feature runs the action within this call. For a closed one it is kept until the unlock
// has been bought, so it may run much later or not at all, and what it captures must last that
// long.
void MyApp::whenOpen(Feature feature, std::function<void()> action) {
    if (PublicMethod::isAvailable(user(), db(), feature)) return action();
    diamondsUnlocked(feature, std::move(action));
}

void MyApp::diamondsUnlocked(Feature feature, std::function<void()> onDone, std::string text) {
    if (text.empty()) text = fmt::format("通过{} 关解锁", PublicMethod::judgeIsOpenHit(db(), feature));
    DialogOptions offer{.content = std::make_unique<Label>(text, style::body.sized(28).outlined(kOfferOutline, 1))};
    // With this switch off the dialog has the text alone, without button, price or listener.
    if (!db().openToBuy->openState) {
        showDialog(std::move(offer), kOfferLayer);
        return;
    }

    const int price = PublicMethod::unlockPrice(db(), feature);
    offer.buttons = {{.normal = "data/popUpBox/immediatelyUnlock.png",
                      .pressed = "data/popUpBox/immediatelyUnlock_down.png",
                      .name = "unlock"}};
    offer.listener = onButton([this, feature, price, onDone] {
        // The balance is read at the press, since it may have changed while the dialog was open.
        // At a price of 100, a player with 100 diamonds goes on and one with 99 gets the shortage
        // dialog.
        if (user().diamond < price) return showDiamondShortage();
        // The action is stored with the scene that is running now, which goOnAfterUnlock checks.
        // It is stored before the request goes out, so that it is in place when the answer
        // arrives.
        if (onDone) func_ = {onDone, scene()};
        using Result = msg::UseDiamondUnlokcFunctionResult;
        send(msg::UseDiamondUnlokcFunction{static_cast<int>(feature), price}, waitFor<Result>(10s));
    });
    showDialog(std::move(offer), kOfferLayer)
        .decorate(Dialog::kOk, diamondsAnd(std::to_string(price), kPriceDiamondScale))
        .setY(kPriceY);
}

// False for a message of another kind; for an unlock result, whether the record already has an
// entry for its feature.
bool MyApp::unlockGoesOn(const Message& message) const {
    // Decided before the result's own handler records the feature: one the record did not know is only recorded.
    const auto result = message.as<msg::UseDiamondUnlokcFunctionResult>();
    return result && user().functionOpen.contains(result->funcType);
}

void MyApp::goOnAfterUnlock() {
    // Not into a screen that has gone meanwhile.
    if (func_.then && func_.on) func_.then();
}

void MyApp::showDiamondShortage(std::function<void()> onPay, const ModalOptions& layer) {
    showDialog({.content = diamondsAnd("你需要更多的钻石～"),
                .buttons = {{.normal = "data/popUpBox/pay.png", .pressed = "data/popUpBox/pay2.png", .name = "pay"}},
                .listener = onButton([this, onPay = std::move(onPay)] {
                    if (onPay) onPay();
                    enterScene("ChargeMoneyScene");
                })},
               layer);
}

bool MyApp::isEnough(int cost, Currency currency, std::string_view diamondStore) {
    if (PublicMethod::isEnough(user(), cost, currency)) return true;
    // The listener runs after this call has ended, when the text behind the view may be gone, so
    // it gets a string of its own.
    DialogOptions shortage = shortageOf(*this, currency, std::string(diamondStore));
    shortage.size = kShortageTextSize;
    showDialog(std::move(shortage), kShortageLayer);
    return false;
}

// Equipment and stacks have separate room and both must suffice: with space for 5 items and 0
// stacks, asking for 2 and 1 fails. The dialog is already up when false comes back, so the caller
// only has to stop.
bool MyApp::hasBagRoom(int items, int stacks) {
    const bool fits =
        PublicMethod::judgeEquipBag(user(), db()) >= items && PublicMethod::judgeMaterialBag(user(), db()) >= stacks;
    if (!fits) clearBag();
    return fits;
}

void MyApp::clearBag() {
    showDialog({.content = std::make_unique<Sprite>("data/equipShop/hit.png"),
                .buttons = {{.normal = "data/LotteryScene/tidy.png",
                             .pressed = "data/LotteryScene/tidydown.png",
                             .name = "tidy"}},
                .listener = onButton([this] { enterScene("BagScene"); })},
               kOfferLayer);
}

void MyApp::enterExpedition() {
    whenOpen(Feature::expedition, [this] {
        // The callback belongs to the scene that is running when the request goes out; if that
        // scene has gone before the acknowledgement, the player is not pulled out of the next one.
        send(msg::EntryWarMapSceneMessage{}, waitForAck(10s)).onSuccess(scene(), [this] {
            enterScene("ExpeditionScene");
        });
    });
}

}  // namespace ms
