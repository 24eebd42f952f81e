#include "app/scenes/shipyard/PartsUpgradeScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Mothership.h"
#include "app/rules/Numbers.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/bag/Goods.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shipyard/FeedCountPopup.h"
#include "app/scenes/shipyard/Units.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kGridAt{395, 330};
constexpr Size kGridBox{720, 410};
/// The grid's window stands in the middle of its box.
constexpr Vec2 kGridOrigin{kGridAt.x - Goods::kDialog.windowAt.x - Goods::kDialog.window.width / 2,
                           kGridAt.y - Goods::kDialog.windowAt.y - Goods::kDialog.window.height / 2};
constexpr Vec2 kPanelAt{1015, 335};
constexpr double kSlotGap = 132;
constexpr double kSlotY = -105;
/// Where a slot takes a drop or a lift: its 150 x 150 box; the first slot that holds the point wins.
constexpr Size kSlotBox{150, 150};
constexpr double kSlotReach = kSlotBox.width / 2;
/// A lift out of a slot that moved less than this on both axes is a tap.
constexpr double kTapSlack = 5;
constexpr int kDragDepth = 100;
/// Of 255: half transparent.
constexpr double kDragOpacity = 128;
constexpr double kSlotIconScale = 0.85;
constexpr double kBarFillSeconds = 0.5;
constexpr const char* kLevelUpFlash = "data/motherUpgrade/mujianshengji.xml";
constexpr Vec2 kNowIconAt{-120, 160};
constexpr Vec2 kNextIconAt{120, 160};
constexpr double kLevelY = 100;
constexpr double kStatX = -200;
constexpr double kNowStatY = 62;
constexpr double kNextStatY = 30;
constexpr double kIncreaseX = 80;
constexpr double kCostY = -200;
constexpr double kButtonsY = 52;
constexpr Vec2 kAutoAt{880, kButtonsY};
constexpr Vec2 kUpgradeAt{1140, kButtonsY};
constexpr double kGoldIconScale = 0.7;
const TextStyle kStatStyle{.size = 22, .color = {225, 184, 130}};
const TextStyle kBlockedStyle{.size = 30, .color = {225, 102, 67}, .outlineColor = style::ink, .outlineSize = 2};
const TextStyle kCostStyle{.size = 28, .color = Color::white(), .outlineColor = Color::black(), .outlineSize = 2};

const char* titlePicture(PartKind part) {
    constexpr std::array<const char*, kPartKinds.size()> kTitles{"armoured_wenzi.png", "machineGun_wenzi.png",
                                                                 "repair_wenzi.png",   "master_wenzi.png",
                                                                 "missile_wenzi.png",  "koby_wenzi.png"};
    return kTitles.at(static_cast<std::size_t>(part) - 1);
}

}  // namespace

PartsUpgradeScene::PartsUpgradeScene(MyApp& app, PartKind part) : GameScene(app, kName), part_(part) {
    Helper::createBlearBg(*this);
    slides(add<NineSlice>("data/common/generalbg3.png", kGridBox.width, kGridBox.height), Slide::left).at(kGridAt);
    gridPlace_ = slides(add<Node>(), Slide::left);

    auto& panel = slides(add<Sprite>("data/motherUpgrade/rightbase.png"), Slide::right);
    panel.at(kPanelAt);
    auto& title = panel.add<NineSlice>("data/common/orange4.png").at(panel.width() / 2, panel.height());
    title.add<Sprite>(std::string("data/motherUpgrade/") + titlePicture(part_)).at(title.center());
    buildPanel(panel.add<Node>().at(panel.width() / 2, panel.height() / 2));
    buildButtons(slides(add<Node>(), Slide::right));

    slides(addBackButton(*this, [this] { app_.back(); }), Slide::none);
    addTop(*this);
    buildGrid();
    layOut();
    newbieShow();
}

void PartsUpgradeScene::newbieShow() {
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::ended) newbieShow();
    }});
}

TouchListener PartsUpgradeScene::dragListener(std::function<bool(const Touch&)> began) {
    return {.began = std::move(began),
            .moved = [this](const Touch& touch) { touchMoved(touch); },
            .ended = [this](const Touch& touch) { touchEnded(touch); },
            .cancelled = [this](const Touch&) { touchCancelled(); },
            .swallow = true};
}

std::optional<std::size_t> PartsUpgradeScene::slotAt(Vec2 at) const {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const Vec2 centre = slotNodes_[slot]->node2scene({0, 0});
        if (std::abs(at.x - centre.x) <= kSlotReach && std::abs(at.y - centre.y) <= kSlotReach) return slot;
    }
    return {};
}

bool PartsUpgradeScene::slotBegan(std::size_t slot, const Touch& touch) {
    if (lift_ || slotAt(touch.location) != slot || !slots_[slot] || !stackAt(slots_[slot]->stackIndex)) return false;
    // Lifting a stack out empties its slot at once; the release decides where it goes.
    lift_ = Lift{{}, slot, *slots_[slot]};
    slots_[slot].reset();
    checkSlot();
    showDragIcon(lift_->fed, false, touch.location);
    return true;
}

bool PartsUpgradeScene::cellBegan(std::size_t cell, const Touch& touch) {
    const GoodsIco& icon = *grid_->cells().at(cell).icon;
    // A ticked cell only scrolls the grid.
    if (lift_ || icon.isChecked() || !grid_->list().hitTest(touch.location) || !icon.hitTest(touch.location))
        return false;
    const MaterialStack* stack = stackAt(grid_->cells()[cell].record);
    if (!stack) return false;
    lift_ = Lift{cell, {}, {stack->index, stack->materialId, stack->materialNum}};
    // A touch that begins on a stack drags it and never scrolls.
    grid_->list().setScrollEnabled(false);
    return true;
}

void PartsUpgradeScene::touchMoved(const Touch& touch) {
    if (!lift_) return;
    if (!dragIcon_) {
        playSound("bag", "dragEquip");
        showDragIcon(lift_->fed, true, touch.location);
    }
    dragIcon_->setPosition(touch.location);
}

void PartsUpgradeScene::touchEnded(const Touch& touch) {
    const std::optional<Lift> lift = std::exchange(lift_, std::nullopt);
    const bool dragged = bool(dragIcon_);
    removeDragIcon();
    grid_->list().setScrollEnabled(true);
    if (!lift) return;
    if (lift->slot) return releaseFromSlot(*lift, touch);
    if (!dragged) return tappedCell(*lift->cell);
    if (touch.location.x > screen::center.x) dropFromGrid(lift->fed, touch.location);
}

void PartsUpgradeScene::touchCancelled() {
    const std::optional<Lift> lift = std::exchange(lift_, std::nullopt);
    removeDragIcon();
    grid_->list().setScrollEnabled(true);
    if (lift && lift->slot) place(*lift->slot, lift->fed);
}

void PartsUpgradeScene::showDragIcon(const Fed& fed, bool badge, Vec2 at) {
    const MaterialStack* stack = stackAt(fed.stackIndex);
    if (!stack) return;
    // The grid's drag icon is named, badged and half transparent, its stars 10 below the frame; a slot's is none of
    // these, its stars 7 below.
    auto& icon = add<GoodsIco>(
        app_, *stack, GoodsStyle{.name = badge, .amount = GoodsAmount::none, .background = false, .compact = true});
    icon.named("dragIcon").at(at).atZ(kDragDepth);
    if (badge) icon.faded(kDragOpacity).showCount(fed.count);
    dragIcon_ = icon;
}

void PartsUpgradeScene::removeDragIcon() {
    if (dragIcon_) dragIcon_->remove();
    dragIcon_ = {};
}

void PartsUpgradeScene::dropFromGrid(const Fed& fed, Vec2 at) {
    const std::optional<std::size_t> slot = slotAt(at);
    if (!slot) return;
    const MaterialStack* stack = stackAt(fed.stackIndex);
    if (!stack) return;
    if (stack->materialNum <= 1) {
        playSound("bag", "dragPutdown");
        return place(*slot, fed);
    }
    // A stack of several asks how many, starting from all of it; closing the popup leaves the slot as it was.
    FeedCountPopup::open(app_, *stack, stack->materialNum, [this, slot = *slot, fed](int count) {
        place(slot, {fed.stackIndex, fed.materialId, count});
    });
}

void PartsUpgradeScene::releaseFromSlot(const Lift& lift, const Touch& touch) {
    playSound("bag", "dragPutdown");
    const Vec2 moved = touch.location - touch.start;
    const bool tap = std::abs(moved.x) < kTapSlack && std::abs(moved.y) < kTapSlack;
    // Anywhere on the right half puts the stack back where it was; the left half hands it back to the grid.
    if (tap || touch.location.x > screen::center.x) place(*lift.slot, lift.fed);
    if (tap) tappedSlot(*lift.slot);
}

void PartsUpgradeScene::buildGrid() {
    grid_ = gridPlace_->add<Goods>(app_, GoodsKind::material, Goods::Mode::drag, Goods::kDialog).at(kGridOrigin);
    grid_->named("materials");
    listenToCells();
}

void PartsUpgradeScene::listenToCells() {
    for (std::size_t cell = 0; cell < grid_->cells().size(); ++cell) {
        GoodsIco& icon = *grid_->cells()[cell].icon;
        icon.named("material" + std::to_string(cell + 1));
        icon.listen(dragListener([this, cell](const Touch& touch) { return cellBegan(cell, touch); }));
    }
}

void PartsUpgradeScene::buildPanel(Node& panel) {
    const std::string icon = shipyard::iconOf(part_);
    nowIcon_ = panel.add<Sprite>(icon).at(kNowIconAt);
    panel.add<Sprite>(icon).at(kNextIconAt);
    nowLevel_ = panel.add<shipyard::LevelRow>(shipyard::kPanelLevel).named("nowLevel").at(kNowIconAt.x, kLevelY);
    nextLevel_ = panel.add<shipyard::LevelRow>(shipyard::kPanelLevel).named("nextLevel").at(kNextIconAt.x, kLevelY);
    blocked_ = panel.add<Sprite>("data/motherUpgrade/shade.png").named("blocked").at(kNextIconAt.x, kLevelY);
    blockedText_ = blocked_->add<Label>("", kBlockedStyle).at(blocked_->center());

    nowStat_ = panel.add<Label>("", kStatStyle).named("nowStat").anchored(anchor::left).at(kStatX, kNowStatY);
    nextStat_ = panel.add<Label>("", kStatStyle).named("nextStat").anchored(anchor::left).at(kStatX, kNextStatY);
    upArrow_ = panel.add<Sprite>("data/motherUpgrade/uparrows.png").at(kIncreaseX, kNextStatY);
    increase_ =
        panel.add<Label>("", kStatStyle).named("increase").anchored(anchor::left).at(kIncreaseX + 20, kNextStatY);
    expBar_ = panel.add<Bar>("data/common/progress.png", 400, 28).at(0, -8);
    expBar_->named("exp");
    buildSlots(panel);

    // The gold line: what the stacks in the slots cost.
    auto& cost = panel.add<NineSlice>("data/common/grayBg2.png").at(0, kCostY);
    cost.add<Sprite>(PriceTag::kGold).at(30, cost.height() / 2).scaled(kGoldIconScale);
    cost_ = cost.add<Label>("0", kCostStyle).named("cost").at(cost.width() / 2 + 15, cost.height() / 2);
    costLine_ = cost;
}

void PartsUpgradeScene::buildButtons(Node& layer) {
    autoButton_ = layer.add<Button>("data/common/addBtn.png").named("autoAdd").at(kAutoAt);
    autoButton_->onTap([this] { autoAdd(); });
    upgradeButton_ = layer.add<Button>("data/common/BigButton/smelt.png").named("upgrade").at(kUpgradeAt);
    upgradeButton_->onTap([this] { upgrade(); });
    goldButton_ = layer.add<Button>("data/enlist/earn_money.png", "data/enlist/earn_money_down.png")
                      .named("getGold")
                      .at(kUpgradeAt);
    goldButton_->onTap([this] { app_.enterScene(kGoldShopPage); });
}

void PartsUpgradeScene::buildSlots(Node& panel) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const double x = (static_cast<double>(slot) - 1) * kSlotGap;
        // The box is bare: an empty slot shows only the hint that its holder draws.
        auto& box = panel.add<Node>()
                        .named("slot" + std::to_string(slot + 1))
                        .sized(kSlotBox.width, kSlotBox.height)
                        .at(x, kSlotY);
        box.anchored(anchor::center);
        auto& holder = box.add<Node>().at(box.width() / 2, box.height() / 2);
        holder.listen(dragListener([this, slot](const Touch& touch) { return slotBegan(slot, touch); }));
        slotNodes_[slot] = holder;
    }
}

const MaterialStack* PartsUpgradeScene::stackAt(int stackIndex) const {
    const auto& stacks = app_.user().material;
    const auto found = std::ranges::find(stacks, stackIndex, &MaterialStack::index);
    return found == stacks.end() ? nullptr : &*found;
}

PublicMethod::FeedOutcome PartsUpgradeScene::fedOutcome() const {
    std::vector<PublicMethod::PartFeed> feeds;
    for (const auto& fed : slots_)
        if (fed) feeds.push_back({fed->materialId, fed->count});
    return PublicMethod::feedOutcome(app_.user(), app_.db(), part_, feeds);
}

int PartsUpgradeScene::levelAfterFeeding() const {
    const int exp = app_.user().base()[part_].exp;
    return PublicMethod::levelAfterFeeding(app_.user(), app_.db(), part_, cappedSum(exp, fedOutcome().total.exp));
}

void PartsUpgradeScene::tappedCell(std::size_t cell) {
    grid_->showDetail(cell);
}

void PartsUpgradeScene::tappedSlot(std::size_t slot) {
    const std::optional<Fed> fed = slots_.at(slot);
    const MaterialStack* stack = fed ? stackAt(fed->stackIndex) : nullptr;
    if (!stack) return;
    FeedCountPopup::open(app_, *stack, fed->count, [this, slot, fed](int count) {
        place(slot, {fed->stackIndex, fed->materialId, count});
    });
}

void PartsUpgradeScene::place(std::size_t slot, Fed fed) {
    slots_.at(slot) = fed;
    checkSlot();
}

void PartsUpgradeScene::autoAdd() {
    std::vector<const MaterialStack*> order;
    for (const Goods::Pick& cell : grid_->cells())
        if (const MaterialStack* stack = stackAt(cell.record)) order.push_back(stack);
    if (PublicMethod::autoFillNeed(app_.user(), app_.db(), part_) <= 0) return;
    // The slots empty even when nothing fits, as the stacks are chosen afresh.
    slots_.fill(std::nullopt);
    const std::vector<PublicMethod::FeedPick> picks = PublicMethod::autoFill(app_.user(), app_.db(), part_, order);
    for (std::size_t slot = 0; slot < picks.size() && slot < kSlots; ++slot) {
        slots_[slot] = Fed{picks[slot].stackIndex, picks[slot].materialId, picks[slot].count};
    }
    // One sound for each slot that it filled.
    for (std::size_t slot = 0; slot < picks.size() && slot < kSlots; ++slot) playSound("bag", "auto");
    checkSlot();
}

void PartsUpgradeScene::upgrade() {
    if (sending_) return;
    msg::UpgradeMachine order{app_.user().currBase, static_cast<int>(stationOf(part_)), {}};
    for (const auto& fed : slots_)
        if (fed) order.sData.push_back(std::to_string(fed->materialId) + ":" + std::to_string(fed->count));
    if (order.sData.empty()) return;
    // One upgrade at a time: a second tap before the answer would spend the same stacks again.
    sending_ = true;
    upgradeButton_->setEnabled(false);
    const int fromLevel = app_.user().base()[part_].lv;
    const auto settle = [this] {
        sending_ = false;
        refresh();
    };
    app_.send(order)
        .onSuccess(*this, [this, fromLevel] { upgraded(fromLevel); })
        .onFailure(*this, settle)
        .onTimeout(*this, settle);
}

void PartsUpgradeScene::upgraded(int fromLevel) {
    sending_ = false;
    app_.updateCarnivalTask(db::CarnivalType::partLevel);
    slots_.fill(std::nullopt);
    // The grid keeps its place and its order: spent stacks leave, the others show their new counts.
    grid_->updataGoods();
    listenToCells();
    refresh();
    showStep(fromLevel, true);
    app_.savePowerDefense();
}

void PartsUpgradeScene::showStep(int from, bool first) {
    // One level a step: the displays move on by one, the bar fills from empty, and the next step waits for the
    // flash on the unit to end.
    const User& user = app_.user();
    const Database& database = app_.db();
    const int reached = user.base()[part_].lv;
    const int top = PublicMethod::maxPartLevel(user, database, part_);
    const auto threshold = [&](int level) {
        const db::PartLevel* entry = PublicMethod::getNextLvCond(user, database, part_, level);
        return entry ? entry->threshold : 0;
    };
    const auto stat = [&](int level) {
        return shipyard::statText(part_, PublicMethod::getBaseProp(user, database, part_, level));
    };
    const std::string label = std::string(shipyard::lookOf(part_).statLabel) + ":";
    nowStat_->setText(label + stat(from));
    const bool atTop = from >= top;
    nextStat_->setText(label + stat(atTop ? top : from + 1));
    upArrow_->setVisible(!atTop);
    increase_->setVisible(!atTop);
    double value = threshold(top);
    double limit = threshold(top);
    if (!atTop) {
        increase_->setText(shipyard::statText(part_, PublicMethod::getBaseProp(user, database, part_, from + 1) -
                                                         PublicMethod::getBaseProp(user, database, part_, from)));
        // Each step counts the whole exp against its own level, so a level passed on the way reads past its end
        // and its bar stays full.
        value = cappedSum(user.base()[part_].exp, fedOutcome().total.exp) - threshold(from);
        limit = threshold(from + 1) - threshold(from);
    }
    expBar_->show(value, limit);
    const double share = limit > 0 ? value / limit : 0;
    expBar_->setShare(0);
    expBar_->run(act::tween(kBarFillSeconds, [this, share](double done) { expBar_->setShare(share * done); }));
    if (from < reached) {
        nowLevel_->show(from, top);
        nextLevel_->show(from + 1, top);
        return playLevelUp([this, from] { showStep(from + 1, false); });
    }
    layOut();
    if (first) playLevelUp([] {});
}

void PartsUpgradeScene::playLevelUp(std::function<void()> then) {
    auto& flash =
        static_cast<ArmatureNode&>(Helper::playOnce(*nowIcon_->parent(), kLevelUpFlash, nowIcon_->position(), 5));
    flash.onComplete([&flash, then = std::move(then)] {
        flash.remove();
        then();
    });
}

void PartsUpgradeScene::layOut() {
    const User& user = app_.user();
    const int level = user.base()[part_].lv;
    // Blocked when the gate of the level after feeding fails: feeding could then buy no level, only exp for later.
    const int after = levelAfterFeeding();
    const db::PartLevel* entry = PublicMethod::getNextLvCond(user, app_.db(), part_, after);
    const bool blocked = level < PublicMethod::maxPartLevel(user, app_.db(), part_) &&
                         !(entry && PublicMethod::passesPartUpgradeGate(user, entry->gate));
    blockedText_->setText(entry ? "需通关" + std::to_string(entry->gate) : "");
    blocked_->setVisible(blocked);
    refresh();
}

// The whole panel at the saved level: at construction, after a reply and at the end of a success display.
void PartsUpgradeScene::refresh() {
    const User& user = app_.user();
    const Database& database = app_.db();
    const int level = user.base()[part_].lv;
    const int top = PublicMethod::maxPartLevel(user, database, part_);
    const auto stat = [&](int at) {
        return shipyard::statText(part_, PublicMethod::getBaseProp(user, database, part_, at));
    };
    const std::string label = std::string(shipyard::lookOf(part_).statLabel) + ":";

    nowLevel_->show(level, top);
    nowStat_->setText(label + stat(level));
    const bool atTop = level >= top;
    nextStat_->setVisible(!atTop);
    upArrow_->setVisible(!atTop);
    increase_->setVisible(!atTop);
    if (!atTop) {
        nextStat_->setText(label + stat(level + 1));
        const double rise = PublicMethod::getBaseProp(user, database, part_, level + 1) -
                            PublicMethod::getBaseProp(user, database, part_, level);
        increase_->setText(shipyard::statText(part_, rise));
    }
    const bool canUp = !atTop && !blocked_->visible();
    costLine_->setVisible(canUp);
    autoButton_->setVisible(canUp);
    upgradeButton_->setVisible(canUp);
    checkSlot();
}

// What the slots change: the sums, the exp against the saved level, the level after feeding and the gold line's
// buttons. The left display and the stat lines stay, so a level-up that counts up goes on showing its own step.
void PartsUpgradeScene::checkSlot() {
    const User& user = app_.user();
    const Database& database = app_.db();
    const MotherPart& unit = user.base()[part_];
    const int level = unit.lv;
    const int top = PublicMethod::maxPartLevel(user, database, part_);
    const auto threshold = [&](int at) {
        const db::PartLevel* entry = PublicMethod::getNextLvCond(user, database, part_, at);
        return entry ? entry->threshold : 0;
    };
    const PublicMethod::FeedOutcome outcome = fedOutcome();
    const int gold = outcome.total.gold;
    const bool atTop = level >= top;

    nextLevel_->show(levelAfterFeeding(), top);
    nextLevel_->setVisible(!blocked_->visible());
    if (!atTop) {
        expBar_->show(cappedSum(unit.exp, outcome.total.exp) - threshold(level),
                      threshold(level + 1) - threshold(level));
    } else {
        expBar_->show(threshold(top), threshold(top));
    }

    const bool canUp = !atTop && !blocked_->visible();
    const bool short_ = user.money < gold;
    cost_->setText(std::to_string(gold));
    // Stacks can still be placed while blocked, and their cost can still send the player to the gold store. With
    // gold enough and no rise to make, button, shortcut and colour stay as they were.
    if (short_ || canUp) {
        cost_->setTextColor(short_ ? style::red : Color::white());
        upgradeButton_->setVisible(!short_);
        goldButton_->setVisible(short_);
    }
    upgradeButton_->setEnabled(!sending_);
    refreshSlots();
}

void PartsUpgradeScene::refreshSlots() {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        Node& holder = *slotNodes_[slot];
        holder.removeChildren();
        const MaterialStack* stack = slots_[slot] ? stackAt(slots_[slot]->stackIndex) : nullptr;
        if (!stack) {
            slots_[slot].reset();
            holder.add<Sprite>("data/intensify/putInMaterial.png");
            continue;
        }
        // The named compact icon: its frame for background, the badge of the count fed, the stars hung lower.
        auto& icon = holder.add<GoodsIco>(app_, *stack, GoodsStyle{.name = true, .background = false, .compact = true});
        icon.scaled(kSlotIconScale);
        icon.showCount(slots_[slot]->count);
    }
    for (const Goods::Pick& cell : grid_->cells()) {
        const bool placed =
            std::ranges::any_of(slots_, [&](const auto& fed) { return fed && fed->stackIndex == cell.record; });
        cell.icon->check(placed);
    }
}

}  // namespace ms
