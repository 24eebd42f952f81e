/*
 * Runs the bag screen around one Goods grid, which is thrown away and built anew at each tab
 * selection and each change of sell mode. Selecting a tab goes through showTab to setSellMode,
 * which sets the flags and visibility, then calls rebuildGrid and showCapacity. The grid reports
 * back through two callbacks: a tapped cell goes to the side panel, a changed pick to the sum. A
 * sale is sent from the grid's picks, and the cells and the count are refreshed once it succeeds.
 */
#include "app/scenes/bag/BagScene.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/Bag.h"
#include "app/rules/Vip.h"
#include "app/scenes/bag/BagDetail.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/FreeForges.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr int kBeacon = 5;
constexpr Vec2 kInfoAt{262, 340};
constexpr Vec2 kFrameAt{880, 350};
constexpr Size kFrameSize{705, 401};
constexpr Vec2 kGridAt{573, 60};
constexpr Vec2 kTabsAt{560, 586};
constexpr double kTabGap = 61;
// Measured from the frame's upper left corner, 100 to the right and 24 down: 880 - 352.5 + 100 =
// 627.5 and 350 + 200.5 - 24 = 526.5.
constexpr Vec2 kCapacityAt{kFrameAt.x - kFrameSize.width / 2 + 100, kFrameAt.y + kFrameSize.height / 2 - 24};
constexpr double kControlsY = 100;
constexpr Color kFull{255, 0, 0};
constexpr const char* kSellButton = "data/bag/sellBtn.png";
// The sell-mode row at the pictures' own sizes: select-all, sum, cancel, then the
// confirm in the sell button's place, each clear of the next.
constexpr double kSellX = kFrameAt.x + 248;
constexpr double kSelectAllX = kFrameAt.x - 342;
constexpr double kSumX = kFrameAt.x - 190;
constexpr double kCancelX = kFrameAt.x + 28;
constexpr const char* kWornNotForSale = "大人，武将正穿着的装备不能出售";

}  // namespace

BagScene::BagScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    sendBeacon(*this, kBeacon);
    infoBox_ = slides(add<BagDetail>(app_).named("infoBox").at(kInfoAt), Slide::left);
    auto& frame =
        slides(add<NineSlice>("data/common/generalbg3.png", kFrameSize.width, kFrameSize.height), Slide::down);
    frame.anchored(anchor::center).at(kFrameAt);
    frame_ = frame;
    gridPlace_ = slides(add<Node>(), Slide::down);

    // The tab number is cast straight to GoodsKind, whose values start at 1, so the pictures below
    // must be added in the enum's order: equipment, then material.
    tabs_ = add<Tab>([this](int selected, int) { showTab(static_cast<GoodsKind>(selected)); }).at(kTabsAt);
    for (const char* name : {"gunEquip", "material"}) {
        const std::string stem = fmt::format("data/bag/{}", name);
        tabs_->addItem({.off = stem + "2.png", .on = stem + "1.png"}).named(name);
    }
    tabs_->setLayoutMargin(0, kTabGap, 0, 0);
    slides(*tabs_, Slide::down);
    bagSize_ = slides(add<Sprite>("data/common/grayBg3.png").named("bagSize").at(kCapacityAt), Slide::down);

    addSellControls();
    addDormantButtons();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    // The first selection waits until everything else is built, because showTab reaches the side
    // panel, the sell controls and the capacity plate through their handles. It also builds the
    // first grid.
    tabs_->selectItem(1);
    if (app_.user().newbie) showNewbie();
}

void BagScene::addDormantButtons() {
    // Built and kept hidden: the bag opens neither the exchange shop nor the forge.
    add<Button>("data/bag/buyBtn.png").named("exchangeShop").at(kFrameAt.x - 240, kControlsY).shown(false);
    add<Button>("data/bag/intensify.png").named("intensify").at(kFrameAt.x, kControlsY).shown(false).onTap([] {
        playSound("bag", "intensify");
    });
}

void BagScene::showNewbie() {
    // The bag's steps follow one another, one a touch.
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase, const Touch&) { showNewbie(); }});
}

void BagScene::onRecv(const Message& message) {
    // The grid and the capacity follow the bag at a tab switch, a sale and the end of sell mode, not on its pushes.
    enterOnFreeForges(app_, message);
}

void BagScene::addSellControls() {
    sellButton_ = add<Button>(kSellButton).named("sell").at(kSellX, kControlsY);
    sellButton_->onTap([this] {
        playSound("bag", "sell");
        setSellMode(true);
    });
    slides(*sellButton_, Slide::down);

    // The whole sell row hangs under this one node, so setSellMode shows or hides it with a single
    // call.
    sellControls_ = slides(add<Node>(), Slide::down);
    selectAll_ = sellControls_->add<Control>(120, 52).named("selectAll").at(kSelectAllX, kControlsY);
    selectAll_->add<Sprite>("data/bag/checkAll.png").at(22, 26);
    selectAllTick_ = selectAll_->add<Sprite>("data/bag/draw.png").at(22, 26);
    selectAll_->add<Label>("全部", style::caption.sized(26)).anchored(anchor::left).at(52, 26);
    selectAll_->onTap([this] { toggleAll(); });
    auto& sum = sellControls_->add<Sprite>("data/bag/grayBg.png").anchored(anchor::center);
    sum.at(kSumX, kControlsY);
    sum.add<Sprite>("data/common/money2.png").at(32, 26);
    sumSellMonye_ = sum.add<Label>("0", style::caption.sized(26)).anchored(anchor::left).at(62, 26);
    sumSellMonye_->named("sumSellMonye");
    auto& cancel = sellControls_->add<Button>("data/common/cancel.png", "data/common/cancel_down.png").named("cancel");
    cancel.at(kCancelX, kControlsY).onTap([this] {
        playSound("bag", "cancel");
        setSellMode(false);
    });
    // The sell button's own picture, in its place.
    auto& confirm = sellControls_->add<Button>(kSellButton).named("confirmSell");
    // Shares its position with the sell button. setSellMode shows one and hides the other, so the
    // same spot first opens sell mode and then confirms the sale.
    confirm.at(kSellX, kControlsY).onTap([this] {
        playSound("bag", "selectgood");
        confirmSale();
    });
}

void BagScene::showTab(GoodsKind kind) {
    if (kind != GoodsKind::equipment && kind != GoodsKind::material) return;
    // content_ is still empty at the first selection, so the scene opens without the tab sound.
    // Tapping the current tab is silent too, yet it still leaves sell mode and rebuilds the grid.
    if (content_ && kind != taskType_) playSound("bag", "tab");
    taskType_ = kind;
    setSellMode(false);
}

// The flag must be set before rebuildGrid, which reads it to choose the grid's mode. Entering sell
// mode keeps the details on the panel; leaving it, or changing tabs, empties the panel.
void BagScene::setSellMode(bool on) {
    isSellUI_ = on;
    isAllChoose_ = false;
    selectAllTick_->setVisible(false);
    sellButton_->setVisible(!on);
    sellControls_->setVisible(on);
    // Building a grid clears the picks and the sum.
    if (!on) infoBox_->clear();
    rebuildGrid();
    showCapacity();
}

// A grid gets its mode and kind in its constructor, so changing either means replacing it. Callers
// set taskType_ and isSellUI_ first.
void BagScene::rebuildGrid() {
    content_.remove();
    const auto mode = isSellUI_ ? Goods::Mode::sell : Goods::Mode::browse;
    content_ = gridPlace_->add<Goods>(app_, taskType_, mode, Goods::kHostPanel, Goods::kBagNameSize).at(kGridAt);
    // The whole frame drags the grid, not its window alone.
    dragArea_.remove();
    // A fresh area goes with each grid, since the former one was tied to the list that has just
    // been removed.
    dragArea_ = frame_->add<Node>().named("dragArea");
    dragArea_->setSize(frame_->size());
    content_->list().dragsFrom(*dragArea_);
    content_->onDetail = [this](const Goods::Pick& cell) { goodsDetail(cell); };
    content_->onPicksChanged = [this] { updataSellMonye(); };
    // The grid fills itself in its constructor, before onPicksChanged is set, so the sum has to be
    // brought back to 0 by hand here.
    updataSellMonye();
}

void BagScene::goodsDetail(const Goods::Pick& cell) {
    // For equipment, cell.index finds the owned piece, whose level and wearer the panel can show.
    // A material, or a piece no longer in the bag, falls back to the plain reward kept by the
    // icon.
    const EquipItem* item = taskType_ == GoodsKind::equipment ? app_.user().findItem(cell.index) : nullptr;
    if (item) {
        infoBox_->show(*item);
    } else {
        infoBox_->show(cell.icon->reward());
    }
}

void BagScene::updataSellMonye() {
    if (content_) sumSellMonye_->setText(std::to_string(content_->sellmoney()));
}

void BagScene::showCapacity() {
    const User& user = app_.user();
    const db::Vip extra = PublicMethod::judgeVipCond(app_.db(), user.vipLv);
    const bool equipment = taskType_ == GoodsKind::equipment;
    // Count and room are shown as they are, also when the bag holds more than its room.
    const int capacity = user.bagSize + (equipment ? extra.warehouseEquip : extra.warehouseMaterial);
    const int count = equipment ? static_cast<int>(user.gunEquip.size()) : static_cast<int>(user.material.size());
    bagSize_->removeChildren();
    // Red starts at a full bag, not past it: with a bagSize of 50 and 10 extra places, 60 pieces
    // already turn the digits red.
    bagSize_->add<DigitPair>(count, capacity).at(bagSize_->center()).tinted(count >= capacity ? kFull : Color{});
}

// The tick records this box's own state. Picking cells one by one does not change it, and the next
// tap here sets every cell to the new state whatever was picked by hand.
void BagScene::toggleAll() {
    playSound("bag", "allsell");
    isAllChoose_ = !isAllChoose_;
    selectAllTick_->setVisible(isAllChoose_);
    content_->choiceState(isAllChoose_);
}

// Equipment is sent as a list of item indexes, materials as pairs of material id and count. With
// nothing picked, neither branch sends anything.
void BagScene::confirmSale() {
    if (taskType_ == GoodsKind::equipment) {
        const std::vector<int> items = content_->pickedItems();
        if (items.empty()) return;
        const User& user = app_.user();
        for (const int index : items) {
            // The sell grid left out worn items when it was built, but it does not follow later
            // pushes, so wearing is looked up again now. One worn item stops the whole sale and
            // the picks stay.
            if (PublicMethod::wearerOf(user, index)) {
                app_.showDialog({.text = kWornNotForSale, .size = 30});
                return;
            }
        }
        // The cells leave the grid only in sold, after the server has accepted; until then the
        // picks and the sum stand as they were.
        app_.send(msg::SellEquip{items}).onSuccess(*this, [this] { sold(); });
        return;
    }
    std::vector<GoodsCount> stacks = content_->pickedStacks();
    if (stacks.empty()) return;
    app_.send(msg::SellItem{std::move(stacks)}).onSuccess(*this, [this] { sold(); });
}

void BagScene::sold() {
    // The select-all box keeps its state; the picks and the sum start again.
    content_->updataGoods();
    showCapacity();
}

}  // namespace ms
