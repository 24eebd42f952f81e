#include "app/scenes/bag/BagScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/Bag.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr int kBeacon = 5;
constexpr Vec2 kInfoAt{262, 375};
constexpr Vec2 kFrameAt{870, 318};
constexpr Size kFrameSize{730, 500};
constexpr Vec2 kGridAt{kFrameAt.x - Goods::kWindow.width / 2, 140};
constexpr Vec2 kTabsAt{520, 575};
constexpr Vec2 kCapacityAt{1150, 545};
constexpr double kControlsY = 100;
constexpr const char* kWornNotForSale = "大人，武将正穿着的装备不能出售";

}  // namespace

BagScene::BagScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);
    infoBox_ = slides(add<Node>().at(kInfoAt), Slide::left);
    auto& frame = slides(add<Board>(PanelStyle::night, kFrameSize.width, kFrameSize.height), Slide::down);
    frame.anchored(anchor::center).at(kFrameAt);
    gridPlace_ = slides(add<Node>(), Slide::down);

    tabs_ = add<Tab>([this](int selected, int) { showTab(static_cast<GoodsKind>(selected)); }).at(kTabsAt);
    tabs_->addCaption("装备", {140, 56}).named("gunEquip");
    tabs_->addCaption("材料", {140, 56}).named("material");
    slides(*tabs_, Slide::down);
    bagSize_ = slides(add<Label>("", style::caption.sized(26)).anchored(anchor::right).at(kCapacityAt), Slide::down);
    bagSize_->named("bagSize");

    addSellControls();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    tabs_->selectItem(1);
    if (app_.user().newbie) app_.addNewbie(*this);
}

void BagScene::addSellControls() {
    sellButton_ = add<Button>(ButtonStyle::primary, "出售").named("sell").at(kFrameAt.x + 240, kControlsY);
    sellButton_->onTap([this] {
        playSound("bag", "sell");
        setSellMode(true);
    });
    slides(*sellButton_, Slide::down);

    sellControls_ = slides(add<Node>(), Slide::down);
    selectAll_ = sellControls_->add<Button>(ButtonStyle::secondary, "全部", Button::kSmall).named("selectAll");
    selectAll_->at(kFrameAt.x - 250, kControlsY).onTap([this] { toggleAll(); });
    auto& sum = sellControls_->add<Board>(PanelStyle::insetDark, 200, 52).anchored(anchor::center);
    sum.at(kFrameAt.x - 80, kControlsY);
    sum.add<Sprite>("data/common/money2.png").at(32, 26);
    sumSellMonye_ = sum.add<Label>("0", style::caption.sized(26)).anchored(anchor::left).at(62, 26);
    sumSellMonye_->named("sumSellMonye");
    auto& cancel = sellControls_->add<Button>(ButtonStyle::secondary, "取消", Button::kSmall).named("cancel");
    cancel.at(kFrameAt.x + 70, kControlsY).onTap([this] {
        playSound("bag", "cancel");
        setSellMode(false);
    });
    auto& confirm = sellControls_->add<Button>(ButtonStyle::primary, "确认出售").named("confirmSell");
    confirm.at(kFrameAt.x + 240, kControlsY).onTap([this] {
        playSound("bag", "selectgood");
        confirmSale();
    });
}

void BagScene::showTab(GoodsKind kind) {
    if (kind != GoodsKind::equipment && kind != GoodsKind::material) return;
    if (content_ && kind != taskType_) playSound("bag", "tab");
    taskType_ = kind;
    setSellMode(false);
}

void BagScene::setSellMode(bool on) {
    isSellUI_ = on;
    isAllChoose_ = false;
    selectAll_->setCaption("全部");
    sellButton_->setVisible(!on);
    sellControls_->setVisible(on);
    // Building a grid clears the picks and the sum.
    if (!on) {
        infoBox_->removeChildren();
        infoBox_->add<Board>(PanelStyle::night, GoodsDetail::kSize.width, GoodsDetail::kSize.height);
        infoBox_->add<Sprite>("data/common/teamPlace.png");
    }
    rebuildGrid();
    showCapacity();
}

void BagScene::rebuildGrid() {
    content_.remove();
    const auto mode = isSellUI_ ? Goods::Mode::sell : Goods::Mode::browse;
    content_ = gridPlace_->add<Goods>(app_, taskType_, mode).at(kGridAt);
    content_->onDetail = [this](const Goods::Pick& cell) { goodsDetail(cell); };
    content_->onPicksChanged = [this] { updataSellMonye(); };
    updataSellMonye();
}

void BagScene::goodsDetail(const Goods::Pick& cell) {
    infoBox_->removeChildren();
    const EquipItem* item = taskType_ == GoodsKind::equipment ? app_.user().findItem(cell.index) : nullptr;
    if (item) {
        infoBox_->add<GoodsDetail>(app_, *item).named("goodsDetail");
    } else {
        infoBox_->add<GoodsDetail>(app_, cell.icon->reward()).named("goodsDetail");
    }
}

void BagScene::updataSellMonye() {
    if (content_) sumSellMonye_->setText(std::to_string(content_->sellmoney()));
}

void BagScene::showCapacity() {
    const User& user = app_.user();
    const bool equipment = taskType_ == GoodsKind::equipment;
    const int free =
        equipment ? PublicMethod::judgeEquipBag(user, app_.db()) : PublicMethod::judgeMaterialBag(user, app_.db());
    const int count = equipment ? static_cast<int>(user.gunEquip.size()) : static_cast<int>(user.material.size());
    bagSize_->setText(std::to_string(count) + "/" + std::to_string(count + free));
    bagSize_->setColor(free <= 0 ? Color{255, 0, 0} : Color{});
}

void BagScene::toggleAll() {
    playSound("bag", "allsell");
    isAllChoose_ = !isAllChoose_;
    selectAll_->setCaption(isAllChoose_ ? "全不选" : "全部");
    content_->choiceState(isAllChoose_);
}

void BagScene::confirmSale() {
    if (taskType_ == GoodsKind::equipment) {
        const std::vector<int> items = content_->pickedItems();
        if (items.empty()) return;
        const User& user = app_.user();
        for (const int index : items) {
            if (PublicMethod::wearerOf(user, index)) {
                app_.showDialog({.text = kWornNotForSale, .size = 30});
                return;
            }
        }
        app_.send(msg::SellEquip{items}, waitForAck(10s)).onSuccess(*this, [this] { sold(); });
        return;
    }
    std::vector<GoodsCount> stacks = content_->pickedStacks();
    if (stacks.empty()) return;
    app_.send(msg::SellItem{std::move(stacks)}, waitForAck(10s)).onSuccess(*this, [this] { sold(); });
}

void BagScene::sold() {
    // The select-all box keeps its state; the picks and the sum start again.
    content_->updataGoods();
    showCapacity();
}

}  // namespace ms
