/*
 * Builds one page from the user's record and the month's table rows, and updates it when a claim
 * succeeds. build() settles the date first; showDayBox() then finds today's row, which the claim
 * panel and signToday() work from. A claim goes out as a message, and its success handler shows
 * the reward before it redraws: a signed day rebuilds the page, an opened box only restyles the
 * boxes. What is signed or claimed is read from the user's record each time and not kept here.
 */
#include "app/scenes/signin/SignInScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Missions.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/signin/SignDate.h"
#include "app/scenes/signin/SignRewards.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 1s;
constexpr Vec2 kBoardAt{640, 350};
constexpr Size kBoardSize{1220, 600};
constexpr int kPerRow = 9;
constexpr double kTilePitch = 100;
constexpr Size kTile{92, 92};
constexpr Vec2 kFirstTile{106, 548};
constexpr double kTileIcon = 0.55;
constexpr Vec2 kTodayAt{1085, 470};
constexpr Vec2 kClaimAt{1085, 280};
constexpr double kBoxesY = 135;
constexpr double kFirstBoxX = 170;
constexpr double kBoxPitch = 170;
constexpr Vec2 kTotalAt{1085, 135};
/// The days signed that open each box.
constexpr std::array kBoxThresholds{1, 7, 15, 21, 28};

std::string vipBadge(int level) {
    return fmt::format("data/sign/vip{}.png", level);
}

}  // namespace

SignInScene::SignInScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    auto& board = add<Board>(PanelStyle::night, kBoardSize.width, kBoardSize.height);
    board.anchored(anchor::center).at(kBoardAt);
    page_ = add<Node>();
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    // The hub opens the screen once the server has told the month, which the screen reads once.
    build();
}

// Can be run again at will: it empties the page and drops the handles and the row pointer before
// filling them anew. The order of the calls matters. showDayBox() sets todayData_ for addToday(),
// and changeAllBox() needs both the boxes and total_ to exist.
void SignInScene::build() {
    page_->removeChildren();
    tiles_.clear();
    boxes_.clear();
    todayData_ = nullptr;
    const User& user = app_.user();
    const std::string text = user.severTime.empty() ? SignDate::localText(app_.clock().now()) : user.severTime;
    const std::optional<SignDate> date = SignDate::read(text);
    // With no readable date the page stays empty; the background and the back button are outside
    // page_ and remain.
    if (!date) return;
    month_ = date->month;
    today_ = date->day;
    addBoxes(month_);
    total_ = page_->add<Label>("", style::caption.sized(28)).named("signedDays").at(kTotalAt);
    showDayBox(month_, today_);
    addToday();
    changeAllBox();
}

// Lays out the month's rows in table order and remembers the one for `today`. If the month has no
// such row, todayData_ stays null and nothing can be claimed.
void SignInScene::showDayBox(int month, int today) {
    const User& user = app_.user();
    int cell = 0;
    for (const db::DayCheck& row : app_.db().dayCheck) {
        if (row.dayCheckDate.month != month || row.dayCheckDate.day <= 0) continue;
        const int day = row.dayCheckDate.day;
        if (day == today) todayData_ = &row;
        // Cells fill from the left, nine to a row, and rows go down. The tenth tile has cell 9, so
        // column 0 and row 1, which puts it at x 106, y 448.
        const Vec2 at{kFirstTile.x + (cell % kPerRow) * kTilePitch, kFirstTile.y - (cell / kPerRow) * kTilePitch};
        ++cell;

        auto& tile = page_->add<Node>().named("day").sized(kTile.width, kTile.height).anchored(anchor::center).at(at);
        tile.add<GoodsIco>(
                app_, row.dayReward,
                GoodsStyle{
                    .name = false, .amount = GoodsAmount::none, .background = false, .currency = CurrencyLook::alone})
            .scaled(kTileIcon)
            .at(tile.center().x, tile.center().y + 6);
        // The days count from one. findNth() comes first because the list may have no entry for
        // this day; an entry other than 1 also means unsigned.
        const bool isSigned = findNth(user.signDays, day) && nth(user.signDays, day) == 1;
        // Today is not missed while it is unsigned: only earlier days are. Both signed and missed
        // days are greyed and shaded, and the tick tells them apart.
        const bool missed = !isSigned && day < today;
        auto& amount = tile.add<Label>(shortAmount(row.dayReward.count), style::overlay.sized(20)).named("amount");
        amount.anchored(anchor::right).at(kTile.width - 6, 14);
        if (isSigned || missed) amount.setTextColor(style::grey);
        if (row.rewardDoubleVip)
            tile.add<Sprite>(vipBadge(*row.rewardDoubleVip)).scaled(0.7).at(kTile.width - 20, kTile.height - 14);
        if (row.rewardDouble)
            tile.add<Sprite>(vipBadge(*row.rewardDouble)).scaled(0.7).at(kTile.width - 20, kTile.height - 34);
        if (isSigned || missed) tile.add<ColorLayer>(Color::black(120), kTile).named("shade");
        if (isSigned) tile.add<Sprite>("data/common/tick.png").named("tick").at(tile.center());
        if (day == today) tiles_.push_back(tile);
    }
}

void SignInScene::addToday() {
    auto& panel = page_->add<Node>().at(kTodayAt);
    claim_ = page_->add<Button>("data/sign/claim.png", "data/sign/claim_down.png").named("signToday").at(kClaimAt);
    claim_->onTap([this] { signToday(); });
    // The day tiles' own mark for a signed day.
    obtained_ = page_->add<Sprite>("data/common/tick.png").named("obtained").at(kClaimAt);
    if (todayData_) {
        panel
            .add<GoodsIco>(app_, todayData_->dayReward,
                           GoodsStyle{.name = false, .amount = GoodsAmount::none, .currency = CurrencyLook::alone})
            .at(0, -10);
        panel.add<Label>(shortAmount(todayData_->dayReward.count), style::caption.sized(28))
            .named("todayAmount")
            .at(0, -100);
        if (todayData_->rewardDoubleVip) panel.add<Sprite>(vipBadge(*todayData_->rewardDoubleVip)).at(70, 40);
    }
    changeBtn();
}

// The claim button and the tick share one place, so exactly one of them is visible. When today has
// no row, the button shows but is disabled.
void SignInScene::changeBtn() {
    const User& user = app_.user();
    const bool signedToday = findNth(user.signDays, today_) && nth(user.signDays, today_) == 1;
    claim_->setVisible(!signedToday);
    claim_->setEnabled(!signedToday && todayData_);
    obtained_->setVisible(signedToday);
}

// Makes the places and buttons only; changeAllBox() adds the state. boxes_ is filled in box order,
// because changeAllBox() looks the places up by box number. A box without a row for the month
// still gets its place, with the button disabled.
void SignInScene::addBoxes(int month) {
    for (int box = 1; box <= kBoxes; ++box) {
        auto& place = page_->add<Node>().at(kFirstBoxX + (box - 1) * kBoxPitch, kBoxesY);
        const db::CheckBox* row = app_.db().check.find(db::CheckBox::keyOf(month, box));
        auto& button = place.add<Button>(fmt::format("data/sign/box{}.png", box)).named(fmt::format("box{}", box));
        button.scaled(0.8).onTap([this, box] { pressBox(box); });
        if (!row) button.setEnabled(false);
        boxes_.push_back(place);
    }
}

int SignInScene::boxDays(int box) const {
    return nth(kBoxThresholds, box);
}

bool SignInScene::boxClaimed(int box) const {
    const auto& claimed = app_.user().cumulativeSign;
    return findNth(claimed, box) && nth(claimed, box) == 1;
}

// Redraws the state of the boxes in place, so it can follow a claim without a rebuild. With 15
// days signed and box 1 claimed, boxes 2 and 3 are ready and box 4, at 21 days, stays grey.
void SignInScene::changeAllBox() {
    const int signedDays = app_.user().allSignNum;
    total_->setText(fmt::format("(已累计{}天)", signedDays));
    bool glowGiven = false;
    for (int box = 1; box <= kBoxes; ++box) {
        Node& place = *nth(boxes_, box);
        // Marks from the previous call are found by name, so the nodes added below must keep these
        // names or they would pile up.
        for (const char* name : {"ready", "glow", "tick"}) {
            if (Node* old = place.find(name)) old->remove();
        }
        const bool claimed = boxClaimed(box);
        const bool ready = !claimed && signedDays >= boxDays(box);
        place.find(fmt::format("box{}", box))->setGrey(!ready);
        if (ready) {
            place.add<ArmatureNode>("data/sign/receive1").named("ready").playFirst(ArmatureNode::kEndless);
            // Only the first ready box gets the glow; later ones get just the "ready" animation.
            if (!glowGiven) {
                place.add<ArmatureNode>("data/sign/receive2").named("glow").atZ(-1).playFirst(ArmatureNode::kEndless);
                glowGiven = true;
            }
        }
        if (claimed) place.add<Sprite>("data/common/tick.png").named("tick");
    }
}

// Sends the claim for today's row. The reward is shown only from the success handler.
void SignInScene::signToday() {
    if (!todayData_) return;
    const User& user = app_.user();
    // Settled at the tap and kept for daySigned(). A row without a VIP level is never doubled;
    // with one, the player's level must reach it, so level 3 doubles a row that names 3.
    isDouble_ = todayData_->rewardDoubleVip && user.vipLv >= *todayData_->rewardDoubleVip;
    app_.send(msg::ReceiveSignReward{todayData_->dayCheckID}, waitForAck(kWait)).onSuccess(*this, [this] {
        daySigned();
    });
}

// A press either previews or claims. A box that is claimed or short of days shows its rewards with
// a note and sends nothing: a row that needs 7 days, with 5 signed, gives a note of 2 missing.
void SignInScene::pressBox(int box) {
    const db::CheckBox* row = app_.db().check.find(db::CheckBox::keyOf(month_, box));
    if (!row) return;
    const int signedDays = app_.user().allSignNum;
    // The test uses the row's own checkDays, whereas the look of the box comes from
    // kBoxThresholds, so a change to one has to be matched in the other.
    if (row->checkDays > signedDays || boxClaimed(box)) {
        const std::string note = boxClaimed(box) ? "已领取" : fmt::format("还差{}天", row->checkDays - signedDays);
        showRewards(app_, row->rewards(), boxRewardPopup(true, note));
        return;
    }
    app_.send(msg::ReceiveCumulativeSignReward{box, std::to_string(row->id)}, waitForAck(kWait))
        .onSuccess(*this, [this, box] { boxOpened(box); });
}

void SignInScene::daySigned() {
    // The popup has to come before build(), which clears todayData_ and looks the row up again.
    showRewards(app_, {dayRewardShown(todayData_->dayReward, isDouble_)}, dayRewardPopup());
    build();
}

void SignInScene::boxOpened(int box) {
    const db::CheckBox* row = app_.db().check.find(db::CheckBox::keyOf(month_, box));
    if (row) showRewards(app_, row->rewards(), boxRewardPopup(false));
    // Nothing in the calendar depends on a box, so the boxes alone are redrawn.
    changeAllBox();
}

}  // namespace ms
