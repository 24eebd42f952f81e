/*
 * Sells either gold for diamonds or diamonds for money, as goods_ decides when the screen is
 * built. addGoods turns each row of the matching price list into a tile whose tap calls buy with
 * the row's number. From there diamonds go to the PurchaseRoad, while gold passes a balance check
 * and a dialog before buyGold sends the request. The balance is not changed here in either case.
 */
#include "app/scenes/shop/ShopScene.h"

#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/System.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/scenes/shop/PackTile.h"
#include "app/scenes/shop/PurchaseRoad.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kGoodsAt{640, 330};
constexpr Size kGoodsSize{780, 560};
constexpr Vec2 kPitch{370, 168};
constexpr int kDiamondBeacon = 14;
constexpr int kGoldBeacon = 15;
/// Amounts of this many digits or more are written in thousands.
constexpr int kLongValue = 6;
constexpr int kLongCost = 4;

// The result is part of picture paths, as in "data/shop/title_money.png" and "data/top/money.png",
// so it must agree with the file names.
const char* keyOf(ShopMode mode) {
    return mode == ShopMode::money ? "money" : "diamond";
}

std::unique_ptr<Node> goldOffer(const db::ShopPack& pack) {
    auto line = std::make_unique<Row>(6);
    const TextStyle text = style::body.sized(28);
    line->append<Label>("确定花费", text);
    line->append<Sprite>("data/top/diamond.png").fitted(40, 40);
    line->append<Label>(fmt::format("{}购买", pack.cost), text);
    line->append<Sprite>("data/top/money.png").fitted(40, 40);
    line->append<Label>(withThousands(pack.value) + "？", text.colored(style::gold));
    return line;
}

}  // namespace

ShopScene::ShopScene(MyApp& app, ShopMode mode) : GameScene(app, kName), goods_(mode) {
    Helper::createBlearBg(*this);
    // Made in both modes, since its listener has to be there for a credit to be shown.
    road_ = add<PurchaseRoad>(app);
    sendBeacon(*this, mode == ShopMode::diamond ? kDiamondBeacon : kGoldBeacon);
    addGoods();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    newbieShow();
}

// Both addGoods and buy go through here, so a row number means the same pack when it is drawn and
// when it is tapped.
const std::vector<db::ShopPack>& ShopScene::priceList() const {
    return goods_ == ShopMode::money ? app_.db().shop->money : app_.db().shop->diamond;
}

void ShopScene::addGoods() {
    auto& panel = slides(add<Node>().at(kGoodsAt), Slide::down);
    panel.add<Board>(PanelStyle::night, kGoodsSize.width, kGoodsSize.height).anchored(anchor::center);
    const std::string mode = keyOf(goods_);
    panel.add<Sprite>("data/shop/title_" + mode + ".png").named("title").at(0, kGoodsSize.height / 2);
    // Rows count from 1, as nth expects, and fill two columns from the top. Pack 1 stands at
    // (-185, 158) and pack 6 at (185, -178); three lines fill the panel.
    for (int i = 1; i <= std::ssize(priceList()); ++i) {
        const db::ShopPack& pack = nth(priceList(), i);
        const int column = (i - 1) % 2;
        const int line = (i - 1) / 2;
        // A gold pack of 60000 reads "x60000" and one of 100000 "x100k", while a cost is shortened
        // from 1000 on.
        PackLook look{.amountIcon = "data/top/" + mode + ".png",
                      .amount = "x" + inThousands(pack.value, kLongValue),
                      .price = inThousands(pack.cost, kLongCost),
                      .bonus = fmt::format("奖励{}%！", pack.bonus)};
        if (goods_ == ShopMode::money) look.priceIcon = "data/top/diamond.png";
        panel.add<PackTile>(look, PackShape::wide)
            .named(fmt::format("pack{}", i))
            .at((column - 0.5) * kPitch.x, (1 - line) * kPitch.y - 10)
            .onTap([this, i] { buy(i); });
    }
}

void ShopScene::buy(int row) {
    const db::ShopPack& pack = nth(priceList(), row);
    if (goods_ == ShopMode::diamond) {
        playSound("diamondbug", "diamondConvert");
        // saleOpen tells the player itself when the sale is off, so nothing more is needed here.
        if (road_->saleOpen()) road_->pay({pack.cost, pack.value}, PurchaseKind::pack);
        return;
    }
    playSound("goldbug", "goldConvert");
    // A balance equal to the cost is enough. The check comes before the dialog, so a player who is
    // short is never asked to confirm.
    if (app_.user().diamond < pack.cost) return app_.showDiamondShortage();
    confirmGold(pack);
}

void ShopScene::confirmGold(const db::ShopPack& pack) {
    // The listener holds its own copy of the pack, so it does not depend on a reference that lives
    // until the dialog closes. Every tag other than OK counts as a cancel.
    app_.showDialog(
        {.content = goldOffer(pack), .buttons = DialogButton::okCancel(), .listener = [this, pack](int tag) {
             if (tag != Dialog::kOk) return playSound("goldbug", "cancel");
             playSound("goldbug", "ok");
             buyGold(pack);
         }});
}

void ShopScene::buyGold(const db::ShopPack& pack) {
    // The board counts the purchase as it leaves; the server's next list corrects a refused one.
    app_.record().countTask(TaskCode::goldBought);
    // dwRMB holds a price in diamonds here, not money; wType tells the server what they are spent
    // on. The wait ends with PlayerInfo or after 10 seconds.
    app_.send(msg::UseDiamond{.dwRMB = pack.cost, .wType = DiamondUse::goldPack}, waitFor<msg::PlayerInfo>(10s));
}

void ShopScene::newbieShow() {
    showNewbie(*this, Advance::atRelease);
}

}  // namespace ms
