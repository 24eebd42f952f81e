/*
 * Shows the rewards of the first recharge from the table, with one button that follows the
 * player's recharge state: to the store while nothing was paid, or to claim the gift. A claim runs
 * through three steps: receive checks the bag and sends the request, onRecv picks out the answer,
 * and received records it, puts the button away and opens the popup. The tiles come from the
 * table, but the popup shows what the server's answer lists.
 */
#include "app/scenes/shop/FirstRechargeScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Bag.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shop/FirstGiftPopup.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr Vec2 kPanelAt{770, 290};
constexpr Size kPanelSize{860, 510};
constexpr int kPerLine = 5;
constexpr double kSlotPitch = 156;
constexpr double kUpperLineY = 100;
constexpr double kLowerLineY = -74;
constexpr Vec2 kButtonAt{0, -205};
constexpr Vec2 kTitleAt{770, 610};
constexpr Vec2 kAdviserAt{190, 40};

// Diamonds, energy and gold are amounts alone, so their item code is ignored. Gold leaves the
// switch for the last return, which also takes a kind that no case names.
Reward rewardOf(const msg::FirstGiftItem& item) {
    switch (item.itemType) {
        case GiftKind::equipment: return Reward::equipment(item.itemCode, item.itemNum);
        case GiftKind::material: return Reward::material(item.itemCode, item.itemNum);
        case GiftKind::diamond: return Reward::diamond(item.itemNum);
        case GiftKind::energy: return Reward::energy(item.itemNum);
        case GiftKind::gold: break;
    }
    return Reward::gold(item.itemNum);
}

}  // namespace

FirstRechargeScene::FirstRechargeScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    slides(add<Sprite>("data/firstRecharge/adviser.png").anchored(anchor::bottom).at(kAdviserAt), Slide::left);
    slides(add<Sprite>("data/firstRecharge/title.png").named("title").at(kTitleAt), Slide::up);
    auto& panel = slides(add<Node>().at(kPanelAt), Slide::down);
    panel.add<Board>(PanelStyle::night, kPanelSize.width, kPanelSize.height).anchored(anchor::center);
    addRewards(panel);
    addButton(panel);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::up);
}

// Place 7 gives slot (7 - 1) % 5 = 1 on the lower line, so x = (1 - 2) * 156 = -156 and y = -74.
// Places outside 1 to 10 are passed over.
void FirstRechargeScene::addRewards(Node& panel) {
    for (const db::RechargeGift& gift : app_.db().rechargeGift) {
        if (gift.place < 1 || gift.place > 2 * kPerLine) continue;
        const int slot = (gift.place - 1) % kPerLine;
        const double y = gift.place <= kPerLine ? kUpperLineY : kLowerLineY;
        addGiftTile(panel, app_, gift.reward, GiftTile::hexagon)
            .named("gift")
            .at((slot - (kPerLine - 1) / 2.0) * kSlotPitch, y);
    }
}

void FirstRechargeScene::addButton(Node& panel) {
    // Without a state from the server the screen shows the rewards alone.
    const std::optional<int> state = app_.user().rechargeState;
    // A state that neither branch names, such as an already claimed gift, adds no button and
    // leaves button_ empty.
    if (state == firstRecharge::notYet) {
        button_ = panel.add<Button>("data/firstRecharge/pay.png", "data/firstRecharge/pay_down.png")
                      .named("pay")
                      .at(kButtonAt);
        button_->onTap([this] { app_.enterScene("ChargeMoneyScene"); });
    } else if (state == firstRecharge::claimable) {
        button_ = panel.add<Button>("data/firstRecharge/receive.png", "data/firstRecharge/receive_down.png")
                      .named("receive")
                      .at(kButtonAt);
        button_->onTap([this] { receive(); });
    }
}

// Room is reckoned for every row of the table, even one whose place keeps it off the screen,
// because the claim is for the whole gift. Without room nothing is sent and the button stays for
// another try. Nothing is granted or hidden here; that waits for GetFirstGift.
void FirstRechargeScene::receive() {
    std::vector<Reward> rewards;
    for (const db::RechargeGift& gift : app_.db().rechargeGift) rewards.push_back(gift.reward);
    const BagRoom room = PublicMethod::rowsRoom(app_.db(), rewards);
    if (!app_.hasBagRoom(room.items, room.stacks)) return;
    app_.send(msg::ReqReceiveFirstGift{}, waitForAck(10s));
}

void FirstRechargeScene::onRecv(const Message& message) {
    if (const auto gift = message.as<msg::GetFirstGift>()) received(*gift);
}

/// The gift's arrival, not a push of the state, marks it claimed.
void FirstRechargeScene::received(const msg::GetFirstGift& gift) {
    app_.record().firstGiftReceived();
    // The button is missing when the screen was built without a state or with one that has no
    // button.
    if (button_) {
        button_->setVisible(false);
        button_->setEnabled(false);
    }
    // An answer without a list still marks the gift as received; only the popup is left out.
    if (!gift.firstGiftList) return;
    std::vector<PlacedReward> placed;
    for (const msg::FirstGiftItem& item : *gift.firstGiftList) placed.push_back({rewardOf(item), item.itemPlace});
    app_.showModule(std::make_unique<FirstGiftPopup>(app_, placed));
}

}  // namespace ms
