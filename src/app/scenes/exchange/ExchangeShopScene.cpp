/*
 * Runs the exchange shop as a frame around one page at a time. The arrows change the page number,
 * and the old page is then removed and a new one built, so nothing kept in a page survives a turn.
 * Server messages arrive here and are passed to whichever page is on show. The purchase flag lives
 * in the scene for the same reason: it must outlast the page that set it.
 */
#include "app/scenes/exchange/ExchangeShopScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Exchange.h"
#include "app/net/messages/PossessionState.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/exchange/ForgePage.h"
#include "app/scenes/exchange/StockedPage.h"
#include "app/scenes/shared/Top.h"

namespace ms {
namespace {

constexpr int kBeacon = 2;
// Must equal the number of `ExchangePageNumber` values, which run from 1 without gaps, or `turn`
// would skip a page or produce a number that has none.
constexpr int kPages = 4;
/// The pages' area, which the arrows flank.
constexpr Vec2 kPagesAt{640, 316};
constexpr Size kPagesSize{1210, 560};
constexpr double kArrowInset = 38;
constexpr Vec2 kGeneralsAt{120, 70};

}  // namespace

ExchangeShopScene::ExchangeShopScene(MyApp& app, ExchangePageNumber page) : GameScene(app, kName), sceneIndex_(page) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);
    // The area must exist before `updateShop` and `addArrows`, which both add to it.
    area_ = slides(add<Node>(), Slide::down);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    updateShop();
    addArrows();
    area_->add<Button>("data/exchange/generals.png", "data/exchange/generals_down.png")
        .named("generals")
        .at(kGeneralsAt)
        .onTap([this] { app_.enterScene("EnlistScene"); });
}

// The arrows stand 38 inside the area's edges, at x 73 and 1207. Their z of 2 keeps them above
// pages that are added after them.
void ExchangeShopScene::addArrows() {
    const double left = kPagesAt.x - kPagesSize.width / 2 + kArrowInset;
    const double right = kPagesAt.x + kPagesSize.width / 2 - kArrowInset;
    area_->add<Button>("data/common/al1.png").named("previousPage").atZ(2).at(left, kPagesAt.y).onTap([this] {
        turn(-1);
    });
    area_->add<Button>("data/common/ar1.png").named("nextPage").atZ(2).at(right, kPagesAt.y).onTap([this] { turn(1); });
}

void ExchangeShopScene::turn(int step) {
    // Counts from 0 for the modulo and back to 1 after it. Adding `kPages` keeps the value from
    // going negative: from page 1 a step of -1 gives (0 - 1 + 4) % 4 + 1 = 4, and from page 4 a
    // step of 1 gives 1.
    const int number = (static_cast<int>(sceneIndex_) - 1 + step + kPages) % kPages + 1;
    sceneIndex_ = static_cast<ExchangePageNumber>(number);
    updateShop();
}

// Forge has a page class of its own, and the other three share one that is told its number.
void ExchangeShopScene::updateShop() {
    if (shop_) shop_->remove();
    if (sceneIndex_ == ExchangePageNumber::forge) {
        shop_ = area_->add<ForgePage>(*this);
    } else {
        shop_ = area_->add<StockedPage>(*this, sceneIndex_);
    }
}

void ExchangeShopScene::onRecv(const Message& message) {
    if (const auto result = message.as<msg::SwapPieceResult>()) {
        return swapPiece({.equipCode = result->equipCode, .num = result->num});
    }
    if (const auto stock = message.as<msg::ReqPvpShopSwap>()) {
        if (shop_) shop_->updateTime(*stock);
        return;
    }
    // Only a consumption changes what the page's currency count shows.
    if (const auto items = message.as<msg::ItemInfo>(); items && items->handleType == msg::ItemInfo::Change::consume) {
        resetDust();
    }
}

// Tests and sets the flag in one call; a refusal leaves the purchase under way untouched.
bool ExchangeShopScene::beginPurchase() {
    if (isClick_) return false;
    isClick_ = true;
    return true;
}

void ExchangeShopScene::endPurchase() {
    isClick_ = false;
}

// The flag is cleared as soon as the popup is up, without waiting for it to close. The page told
// is the one on show now, which need not be the one that sent the request.
void ExchangeShopScene::swapPiece(const ExchangeResult& result) {
    showExchangeResult(app_, result);
    endPurchase();
    if (ExchangePage* page = shop_.get()) page->increment();
}

void ExchangeShopScene::resetDust() {
    if (ExchangePage* page = shop_.get()) page->resetDust();
}

}  // namespace ms
