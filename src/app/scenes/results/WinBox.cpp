#include "app/scenes/results/WinBox.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/StageRows.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/SweepGoods.h"
#include "app/rules/Vip.h"
#include "app/scenes/results/ChestDrops.h"
#include "app/scenes/results/ResultParts.h"
#include "app/scenes/results/WinEndScreen.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 204;
constexpr double kBannerY = 590;
constexpr double kHeroRowY = 420;
constexpr double kChestY = 380;
// The chests' panel spans the screen, its corners past the edges, from under the VIP plate to over the drops that
// come up above an opened chest.
constexpr double kChestPanelY = 350;
constexpr double kChestPanelHeight = 580;
constexpr double kPanelBleed = 40;
constexpr double kSweepCountY = 500;
constexpr Vec2 kDropOffset{125, 100};
constexpr Vec2 kOpeningOffset{120, -90};
constexpr double kSummaryPause = 1;

/// The hint over the chests: its own picture for one or two chests that the VIP level opens for nothing.
std::string chestHint(int free) {
    if (free == 1) return "data/stage/hitword3.png";
    if (free == 2) return "data/stage/hitword4.png";
    return "data/stage/hitword.png";
}

std::vector<double> chestXs(int stars) {
    switch (stars) {
        case 1: return {640};
        case 2: return {436, 858};
        default: return {280, 643, 1006};
    }
}

const db::Stage* campaignStage(const BattleResult& result) {
    return result.activity ? nullptr : static_cast<const db::Stage*>(result.stage);
}

const StageRecord* recordOf(const User& user, const db::Stage& stage) {
    const auto& records = stage.type == db::StageType::elite ? user.eliteTask : user.task;
    const auto record = records.find(stage.id);
    return record == records.end() ? nullptr : &record->second;
}

int recordedStars(const User& user, const db::Stage& stage) {
    const StageRecord* record = recordOf(user, stage);
    return record ? record->starNum() : 0;
}

int recordedSweeps(const User& user, const db::Stage& stage) {
    const StageRecord* record = recordOf(user, stage);
    return record ? record->sweepCounts : 0;
}

}  // namespace

WinBox::WinBox(MyApp& app, BattleResult result, WinBoxMode mode)
    : app_(app), result_(std::move(result)), mode_(std::move(mode)) {
    setName("winBox");
    setSize(screen::size);
    setVisible(false);
    const User& user = app_.user();
    sums_ = sumsOf(user, app_.db(), result_, starCount(result_));
    if (const db::Stage* stage = campaignStage(result_)) {
        starsBefore_ = recordedStars(user, *stage);
        sweepsBefore_ = recordedSweeps(user, *stage);
        // A sweep wins no timed chest and reports those that the record holds.
        const StageRecord* record = recordOf(user, *stage);
        if (mode_.sweep) result_.passTimeBox = record ? record->passTimeBox : std::vector<int>{};
    }

    drops_ = add<ChestDrops>(app_).atZ(ChestDrops::kZ);
    drops_->reset(result_.chests);
    app_.listen<msg::BoxInfo>(*this,
                              [this](const msg::BoxInfo& info) { drops_->replace(info.sData.index, info.sData.item); });
    app_.listen<msg::SweepChapterResult>(*this,
                                         [this](const msg::SweepChapterResult& result) { keepSweepGoods(result); });
    end_ = add<WinEndScreen>(app_, result_, sums_.stars, [this] { remove(); }).atZ(5);
    listen({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { tapped(); }, .swallow = true});
    // The record takes the result as it is reported, after the end screen has seen the record it replaces; the
    // server's own follows with its answer.
    if (const db::Stage* stage = campaignStage(result_))
        app_.record().keepStageWin(*stage, result_.stars, mode_.repeated);
    countProgress();
    report();
}

/// Missions and the carnival count the win as it is reported, whatever the server answers.
void WinBox::countProgress() {
    if (result_.activity) return app_.record().countTask(TaskCode::activityWon);
    const db::Stage& stage = *campaignStage(result_);
    app_.record().countStageWins(stage, 1, std::max(0, sums_.stars - starsBefore_), false);
    if (stage.type == db::StageType::campaign) app_.updateCarnivalTask(db::CarnivalType::stage);
    if (stage.type == db::StageType::elite) app_.updateCarnivalTask(db::CarnivalType::eliteStage);
    app_.updateCarnivalTask(db::CarnivalType::stageStars);
}

void WinBox::report() {
    if (!result_.activity) return awaitBooking(app_.send(fightReport(result_, sums_, mode_.repeated), waitForAck()));
    const auto activity = activityReport(app_.user(), app_.db(), result_, sums_, true);
    if (!activity) return unbooked();
    awaitBooking(app_.send(*activity, waitForAck()));
}

void WinBox::awaitBooking(Exchange& exchange) {
    exchange.onSuccess(*this, [this] { booked(); }).onFailure(*this, [this] { unbooked(); }).onTimeout(*this, [this] {
        unbooked();
    });
}

/// The goods of a repeated sweep come ahead of the acknowledgement that reveals the box.
void WinBox::keepSweepGoods(const msg::SweepChapterResult& result) {
    sweepGoods_ = PublicMethod::sweepItemOf(app_.db(), result);
}

void WinBox::booked() {
    booked_ = true;
    // The server pushes the stage's record, with every clear it granted, ahead of this acknowledgement.
    if (mode_.repeated) clears_ = std::max(1, recordedSweeps(app_.user(), *campaignStage(result_)) - sweepsBefore_);
    countBookedClears();
    // Only a battle asks for the seats it may have opened.
    if (!result_.activity && !mode_.sweep) requestFreeStations(app_);
    if (mode_.onBooked) mode_.onBooked();
    reveal();
}

void WinBox::unbooked() {
    if (phase_ != Phase::hidden) return;
    reveal();
}

/// What only the server's answer tells: the clears of a repeated sweep past the one counted as the box was built, as
/// the server counts each; and the briefing counts a sweep as an elite clear as well, whichever the stage.
void WinBox::countBookedClears() {
    if (result_.activity || (clears_ <= 1 && !mode_.sweep)) return;
    app_.record().countStageWins(*campaignStage(result_), clears_ - 1, 0, mode_.sweep);
}

void WinBox::reveal() {
    setVisible(true);
    phase_ = Phase::banner;
    addBanner();
    if (booked_) addChestPanel();
}

void WinBox::addBanner() {
    Node& banner = add().named("banner");
    banner_ = banner;
    // The dim is the banner's, and goes with it at the first tap.
    banner.add<ColorLayer>(Color::black(kDim)).atZ(-10).named("winDim");
    banner.add<ArmatureNode>("data/stage/win")
        .playFirst(ArmatureNode::kEndless)
        .named("winLoop")
        .at(screen::cx, kBannerY)
        .atZ(-1);
    auto& stars = banner.add<ArmatureNode>(mode_.repeated ? "data/stage/saodang" : "data/stage/star3win");
    stars.named("starBanner").at(screen::cx, kBannerY);
    stars.play(mode_.repeated ? "stand" : fmt::format("star{}", std::clamp(sums_.stars, 1, 3)));
    const std::vector<double> xs = chestXs(sums_.stars);
    for (int star = 1; star <= sums_.stars; ++star) {
        const Vec2 place{screen::cx + (star - 2) * 110.0, kBannerY};
        Helper::playOnce(banner, "data/stage/lihua.plist", place, 2);
        banner.after(0.3 * star, [&banner, place] { Helper::playOnce(banner, "data/stage/star123.plist", place, 2); });
    }
    if (!booked_) {
        banner.add<Label>("结算没有完成，奖励未能发放", style::caption.colored(style::red)).at(screen::cx, 300);
    } else {
        banner.adopt(heroExpRow(app_, result_.stage->victoryGunsExp * clears_, false)).at(screen::cx, kHeroRowY);
        addEarnings(banner);
        if (mode_.repeated) {
            banner.add<Label>(fmt::format("扫荡{}次", clears_), style::caption.colored(style::gold))
                .named("sweepCount")
                .at(screen::cx, kSweepCountY);
        }
    }
}

void WinBox::addEarnings(Node& banner) {
    const User& user = app_.user();
    constexpr double kLeft = 360;
    constexpr double kRight = 700;
    constexpr double kTop = 270;
    constexpr double kStep = 58;
    addEarning(banner, {kLeft, kTop}, fmt::format("主角 Lv{}", user.lv), "data/common/expbig.png",
               result_.stage->victoryPlayerExp * clears_);
    Node& starLine =
        addEarning(banner, {kLeft, kTop - kStep}, "三星奖励", "data/top/money.png", sums_.starGold.total * clears_);
    Node& moneyLine =
        addEarning(banner, {kLeft, kTop - 2 * kStep}, "战斗收集", "data/top/money.png", sums_.money.total);
    const db::Vip vip = PublicMethod::judgeVipCond(app_.db(), user.vipLv);
    if (sums_.starGold.vip > 0) {
        banner.add<VipBonusMark>(vipBonusText(user.vipLv, percentOf(sums_.starGold.vip) + "%"))
            .at(kRight, kTop - kStep);
    }
    if (sums_.starGold.bonus > 0) showRisingBonus(starLine, {300, 0}, numberText(sums_.starGold.bonus * clears_));
    if (!result_.activity && vip.battleGold > 0) {
        banner.add<VipBonusMark>(vipBonusText(user.vipLv, percentOf(vip.battleGold) + "%"))
            .at(kRight, kTop - 2 * kStep);
    }
    if (sums_.money.bonus > 0) showRisingBonus(moneyLine, {300, 0}, numberText(sums_.money.bonus));
    if (sums_.diamonds.total <= 0) return;
    Node& diamonds = addTimedChestEarning(banner, {kLeft, kTop - 3 * kStep}, sums_.diamonds.total);
    if (sums_.diamonds.vip > 0) {
        banner.add<VipBonusMark>(vipBonusText(user.vipLv, numberText(sums_.diamonds.vip))).at(kRight, kTop - 3 * kStep);
        showRisingBonus(diamonds, {300, 0}, numberText(sums_.diamonds.vip));
    }
}

void WinBox::addChestPanel() {
    Node& panel = add().named("chestPanel").shown(false);
    panel_ = panel;
    if (mode_.repeated) {
        addSweepGoods(sweepGoods_);
        return;
    }
    panel.add<Board>(PanelStyle::night, screen::width + 2 * kPanelBleed, kChestPanelHeight)
        .named("chestBoard")
        .at(screen::cx, kChestPanelY);
    const std::vector<double> xs = chestXs(sums_.stars);
    for (int index = 0; index < sums_.stars; ++index) addChest(panel, index, xs[index]);
    const int free = PublicMethod::freeChests(app_.user(), app_.db(), result_.activity);
    hint_ = panel.add<Sprite>(chestHint(free)).named("chestHint").at(screen::cx, 180);
    if (free > 0) {
        Node& plate = panel.add<Board>(PanelStyle::insetDark, 250, 56).named("freeChests").at(screen::cx, 120);
        plate.add<VipBonusMark>(vipBonusText(app_.user().vipLv, fmt::format("{}?", free))).at(20, plate.center().y);
    }
}

void WinBox::addChest(Node& panel, int index, double x) {
    Button& button = panel.add<Button>("data/stage/chest.png").named("chest").at(x, kChestY);
    button.setEnabled(false);
    button.onTap([this, index] { tapChest(index); });
    PriceTag& price = panel.add<PriceTag>(PriceTag::kDiamond, 0).named("price").at(x, kChestY - 100).shown(false);
    chests_.push_back({button, price});
}

void WinBox::addSweepGoods(const PublicMethod::SweepItem& goods) {
    // The briefing's layout: five a row, 125 apart, rows 155 apart from y 200 down, in a node 625 wide and 175 a
    // row high (25 more for a single row); the panel is that node and 50 round it.
    constexpr int kPerRow = 5;
    constexpr double kPitch = 125;
    constexpr double kRowPitch = 155;
    constexpr double kFirstRowY = 200;
    constexpr double kNodeWidth = 625;
    constexpr double kRowHeight = 175;
    constexpr double kSingleRowExtra = 25;
    constexpr double kMargin = 50;
    const int count = static_cast<int>(goods.item.size() + goods.equip.size());
    const int rows = std::max(1, (count + kPerRow - 1) / kPerRow);
    const Size node{kNodeWidth, rows * kRowHeight + (rows == 1 ? kSingleRowExtra : 0)};
    const Size size{node.width + 2 * kMargin, node.height + 2 * kMargin};
    panel_->add<Board>(PanelStyle::night, size.width, size.height).named("sweepPanel").at(screen::center);
    panel_->add<Sprite>("data/stage/hdwpBg.png").named("sweepTitle").at(screen::cx, screen::cy + size.height / 2);
    // The rows' own middle stands in the middle of the panel.
    const Vec2 middle{(kPerRow - 1) * kPitch / 2, kFirstRowY - (rows - 1) * kRowPitch / 2};
    const double plateShift = GoodsIco::kNameHeight / 2;
    Node& list = panel_->add().named("sweepGoods").at(screen::center);
    int j = 0;
    const auto place = [&](GoodsIco& icon) {
        const Vec2 at{(j % kPerRow) * kPitch, kFirstRowY - (j / kPerRow) * kRowPitch};
        icon.at(at - middle - Vec2{0, plateShift});
        ++j;
    };
    for (const MaterialStack& stack : goods.item) place(list.add<GoodsIco>(app_, stack, GoodsStyle{.name = true}));
    for (const EquipItem& item : goods.equip) place(list.add<GoodsIco>(app_, item, GoodsStyle{.name = true}));
}

void WinBox::tapped() {
    switch (phase_) {
        case Phase::hidden:
        case Phase::summary:
        case Phase::end: return;
        case Phase::banner:
            app_.record().forgetGoldUse();
            if (!booked_) return finish();
            return showChests();
        case Phase::chests:
            if (mode_.repeated) return finish();
            // At least one chest is opened before the player goes on.
            if (pending_ || opened_ == 0) return;
            playSound("stage", "ok");
            return summarize();
    }
}

void WinBox::showChests() {
    banner_.remove();
    phase_ = Phase::chests;
    panel_->setVisible(true);
    if (mode_.repeated) return;
    playSound("stage", "chest");
    for (Chest& chest : chests_) chest.button->setEnabled(true);
}

void WinBox::tapChest(int index) {
    playSound("stage", "clickChest");
    Chest& chest = chests_.at(index);
    if (pending_ || phase_ != Phase::chests || chest.open) return;
    // The stage's listed price is checked even for a chest that the VIP level opens for nothing.
    const int* listed = findNth(result_.stage->doubleDrop, opened_);
    // Only says so: the chest stays closed, and the player may still go on to the summary and its shortcuts.
    if (listed && app_.user().diamond < *listed) {
        app_.alert("你需要更多的钻石～");
        return;
    }
    pending_ = true;
    // Whatever the answer, the chests can be tapped again and the panel can be left.
    app_.send(msg::OpenBoxInfo{index}, waitForAck(std::chrono::seconds(10)))
        .onSuccess(*this, [this, index] { chestOpened(index); })
        .onFailure(*this, [this] { pending_ = false; })
        .onTimeout(*this, [this] { pending_ = false; });
}

void WinBox::chestOpened(int index) {
    Chest& chest = chests_.at(index);
    chest.open = true;
    ++opened_;
    const Vec2 place = chest.button->position();
    chest.button->setVisible(false);
    chest.price->setVisible(false);
    drops_->build(index + 1, place + kDropOffset, true);
    refreshPrices();
    auto& opening = panel_->add<ArmatureNode>("data/stage/xzdj2").at(place + kOpeningOffset).atZ(3);
    opening.playFirst().onComplete([this, &opening] {
        pending_ = false;
        opening.remove();
    });
}

void WinBox::refreshPrices() {
    const int price = PublicMethod::chestPrice(app_.user(), app_.db(), *result_.stage, result_.activity, opened_);
    for (Chest& chest : chests_) {
        if (chest.open) continue;
        chest.price->show(price, app_.user().diamond >= price);
        chest.price->setVisible(price > 0);
    }
    // Once a chest is open, a box of two or three says that more can be opened.
    if (opened_ > 0 && sums_.stars >= 2) {
        hint_->setPicture("data/stage/hitWord2.png");
        hint_->setName("moreChestsHint");
    }
}

void WinBox::summarize() {
    phase_ = Phase::summary;
    bool revealed = false;
    for (std::size_t index = 0; index < chests_.size(); ++index) {
        Chest& chest = chests_[index];
        if (chest.open) continue;
        chest.open = revealed = true;
        const Vec2 place = chest.button->position();
        chest.button->setVisible(false);
        chest.price->setVisible(false);
        drops_->build(static_cast<int>(index) + 1, place + kDropOffset, false);
        Helper::playOnce(*panel_, "data/stage/xzdj2", place + kOpeningOffset, 3);
    }
    if (!revealed) return finish();
    after(kSummaryPause, [this] { finish(); });
}

void WinBox::finish() {
    phase_ = Phase::end;
    banner_.remove();
    panel_.remove();
    drops_->setVisible(false);
    if (mode_.sweep) return remove();
    end_->present();
}

}  // namespace ms
