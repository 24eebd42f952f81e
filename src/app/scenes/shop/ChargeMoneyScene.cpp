/*
 * Sells diamond packs and the month and week cards, and hands out a held card's daily diamonds.
 * The constructor draws packs and cards from the database, then asks the server for the card
 * states. Replies arrive in onRecv, which updates the card panels or shows the claimed reward. A
 * tap on a card acts on the last state received, while payments for packs and cards alike go
 * through the shared PurchaseRoad.
 */
#include "app/scenes/shop/ChargeMoneyScene.h"

#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Shops.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shop/CardPanel.h"
#include "app/scenes/shop/PackTile.h"
#include "app/scenes/shop/PurchaseRoad.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr Vec2 kPacksAt{850, 320};
constexpr Size kPacksSize{700, 580};
constexpr int kPerRow = 3;
/// Keeps the upper tiles clear of the title.
constexpr double kTilesDrop = 14;
constexpr Vec2 kPackPitch{222, 256};
constexpr double kCardsX = 262;
constexpr double kFirstCardY = 462;
constexpr double kCardPitch = 232;
/// A yuan price of this many digits is written in thousands.
constexpr int kThousandsFrom = 4;

}  // namespace

ChargeMoneyScene::ChargeMoneyScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    // Made before the packs and cards, whose tap handlers use it.
    road_ = add<PurchaseRoad>(app);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addPacks();
    addCards();
    // Asked for after addCards, since updateMonthWeek finds the panels through buyBtn_.
    app_.send(msg::ReqMonthWeekCardInfo{}, waitFor<msg::SendMonthWeekCardInfo>(kWait));
    addTop(*this);
}

void ChargeMoneyScene::addPacks() {
    auto& panel = slides(add<Node>().at(kPacksAt), Slide::right);
    panel.add<Board>(PanelStyle::night, kPacksSize.width, kPacksSize.height).anchored(anchor::center);
    panel.add<Sprite>("data/shop/title_diamond.png").named("title").at(0, kPacksSize.height / 2);
    const auto& packs = app_.db().shop->diamond;
    // Packs count from 1 because the number also names the art and is what buy() takes.
    for (int i = 1; i <= std::ssize(packs); ++i) {
        const db::ShopPack& pack = nth(packs, i);
        // Pack 5 falls in column 1, row 1: x = 0 and y = (0.5 - 1) * 256 - 14 = -142. Pack 1
        // stands at x = -222, y = 114. The rows are centred for two of them, so a third would
        // start lower still.
        const int column = (i - 1) % kPerRow;
        const int row = (i - 1) / kPerRow;
        panel
            .add<PackTile>(PackLook{.art = fmt::format("data/shop/diamond{}.png", i),
                                    .amount = fmt::format("x{}", pack.value),
                                    .price = inThousands(pack.cost, kThousandsFrom),
                                    .bonus = fmt::format("奖励{}%", pack.bonus)},
                           PackShape::tall)
            .named(fmt::format("pack{}", i))
            .at((column - 1) * kPackPitch.x, (0.5 - row) * kPackPitch.y - kTilesDrop)
            .onTap([this, i] { buy(i); });
    }
}

void ChargeMoneyScene::addCards() {
    auto& group = slides(add<Node>(), Slide::left);
    double y = kFirstCardY;
    for (const db::DiamondCard& card : app_.db().diamondCard) {
        const int type = static_cast<int>(card.type);
        auto& panel = group.add<CardPanel>(card).named(type == 1 ? "monthCard" : "weekCard").at(kCardsX, y);
        panel.onTap([this, type] { tapCard(type); });
        // Keyed by card type, as the server's replies are; two rows of one type would leave the
        // later panel here.
        buyBtn_[type] = panel;
        // Cards go downwards: the first at 462, the second at 230. A panel is 206 high, so 26 is
        // left between them.
        y -= kCardPitch;
    }
}

// The sound plays on every tap, even when the sale is closed and nothing is bought.
void ChargeMoneyScene::buy(int pack) {
    playSound("diamondbug", "diamondConvert");
    if (!road_->saleOpen()) return;
    const db::ShopPack& row = nth(app_.db().shop->diamond, pack);
    road_->pay({row.cost, row.value}, PurchaseKind::pack);
}

// Does nothing until the server has told this card's state, so an unanswered request can lead
// neither to a purchase nor to a claim. The sale must be open for claiming as well as for buying.
// A state other than toClaim and notHeld ignores the tap.
void ChargeMoneyScene::tapCard(int cardType) {
    const auto state = cardState_.find(cardType);
    if (state == cardState_.end()) return;
    if (!road_->saleOpen()) return;
    if (state->second == CardState::toClaim) {
        app_.send(msg::ReqReceiveMonthWeekCard{cardType}, waitFor<msg::SendMonthWeekCardRewards>(kWait));
    } else if (state->second == CardState::notHeld) {
        const auto& cards = app_.db().diamondCard;
        const auto row = std::ranges::find_if(
            cards, [cardType](const auto& card) { return static_cast<int>(card.type) == cardType; });
        // The card type must still have a row, which gives the price and diamonds to pay for.
        if (row != cards.end()) road_->pay({row->cost, row->value}, purchaseKindOf(row->type));
    }
}

// A card without a live panel is skipped before its state is stored. For the others, the stored
// state and the panel change together, so a tap matches what the player sees.
void ChargeMoneyScene::updateMonthWeek(const msg::SendMonthWeekCardInfo& info) {
    for (const msg::CardInfo& card : info.cardInfo) {
        const auto panel = buyBtn_.find(card.cardType);
        if (panel == buyBtn_.end() || !panel->second) continue;
        cardState_[card.cardType] = card.state;
        panel->second->showState(card);
    }
}

// Messages of any other type pass through without effect.
void ChargeMoneyScene::onRecv(const Message& message) {
    if (const auto info = message.as<msg::SendMonthWeekCardInfo>()) return updateMonthWeek(*info);
    if (const auto claimed = message.as<msg::SendMonthWeekCardRewards>())
        showRewards(app_, {Reward::diamond(claimed->diamondNum)}, creditPopup());
}

}  // namespace ms
