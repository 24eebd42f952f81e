/*
 * Shows one carnival day at a time, with its groups as tabs, the chosen group's tasks as claim
 * rows and a countdown. A tap on an open day only sends a request. The answer comes in through
 * onRecv, which stores it and then redraws from the day down to the rows. dayNum_ and nowIndex_
 * say what is shown, and both the rows and the countdown find the server's data through them.
 * counting_ holds the countdown still while a new day is on its way.
 */
#include "app/scenes/carnival/OpenServerScene.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Carnival.h"
#include "app/rules/Carnival.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/carnival/CarnivalEntry.h"
#include "app/scenes/missions/MissionJumps.h"
#include "app/scenes/shared/ClaimRow.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

using namespace std::chrono_literals;
using Type = db::CarnivalType;

constexpr auto kWait = 10s;
constexpr Vec2 kBoardAt{715, 330};
constexpr Size kBoardSize{1050, 580};
constexpr Vec2 kDaysAt{30, 90};
constexpr double kDayGap = 10;
constexpr Vec2 kGroupsAt{215, 540};
constexpr Size kGroupTab{220, 58};
constexpr Vec2 kTimeAt{1200, 66};
constexpr Vec2 kListAt{210, 141};
constexpr Size kList{1010, 389};
// Rows are 109 high, which leaves 6 between them.
constexpr double kRowPitch = 115;
/// Tabs are tapped by a release this near the press on both axes.
constexpr double kTapTravel = 20;
constexpr Size kRow{990, 109};
/// Past 20 px on either axis the rows follow the finger freely, and are put back between their ends on release, the
/// last row a point above the window's bottom.
constexpr ScrollRule kListRule{.dragThreshold = kTapTravel,
                               .start = ScrollRule::Start::eitherAxis,
                               .scrollsAbove = kList.height,
                               .whileMoving = ScrollRule::Hold::free,
                               .onRelease = ScrollRule::Rest::clamp,
                               .staysIfLiftedNear = false,
                               .restsPastEnd = 1};

// For these tasks the server's progress is a yes or no, with 1 meaning done, so awardInfo does not
// measure it against target().
bool isStageTask(const db::CarnivalTask& task) {
    return task.type == Type::stage || task.type == Type::eliteStage;
}

/// Goes through the gate when there is one; the campaign's targets check their stage on the way.
void goThrough(MyApp& app, std::optional<Feature> gate, const std::string& target, const char* sound = nullptr) {
    // Holds its own copy of the target, so it does not depend on this function's arguments if the
    // gate runs it later. The sound is played in here, so a closed gate stays silent.
    const auto go = [&app, target, sound] {
        if (sound) playSound("main", sound);
        if (target.starts_with("SelectScene")) return missionJump(app, target, EntryFrom::carnival);
        enterFeatureScene(app, target, EntryFrom::carnival);
    };
    if (gate) return app.whenOpen(*gate, go);
    go();
}

}  // namespace

RewardOptions carnivalRewardPopup() {
    return {
        .countMark = "x", .countSize = 36, .equipmentCounts = EquipmentCount::never, .currency = CurrencyLook::slot};
}

// Sends the player to the place where a task of this type is done. A gate is named only for
// targets that have to be unlocked; the others are entered directly. There is no default case, so
// a type added to the enum does nothing on a tap until it gets a line here.
void goToTask(MyApp& app, db::CarnivalType type) {
    switch (type) {
        case Type::recharge: return goThrough(app, Feature::recharge, "ChargeMoneyScene");
        case Type::stage:
        case Type::stageStars:
        case Type::playerLevel: return goThrough(app, std::nullopt, "SelectScene1");
        case Type::eliteStage: return goThrough(app, std::nullopt, "SelectScene2");
        case Type::generalLevel: return goThrough(app, Feature::draws, "LotteryScene");
        case Type::arenaScore: return goThrough(app, Feature::arena, "UnparalleledReadyScene");
        case Type::endlessWave: return goThrough(app, Feature::endless, "EndlessScene", "endless");
        case Type::equipment: return goThrough(app, std::nullopt, "EquipSynthesisScene");
        case Type::partLevel: return goThrough(app, Feature::motherUpgrade, "MotherShipUpgradeScene", "mother");
        case Type::generalStars:
        case Type::generalClass:
        case Type::skillUpgrades:
        case Type::generalsAtLevel:
        case Type::power: return goThrough(app, std::nullopt, "EnlistScene");
    }
}

OpenServerScene::OpenServerScene(MyApp& app) : GameScene(app, kName), dayNum_(app.user().carnivalDay) {
    Helper::createBlearBg(*this);
    auto& board = slides(add<Board>(PanelStyle::night, kBoardSize.width, kBoardSize.height), Slide::down);
    board.anchored(anchor::center).at(kBoardAt);
    // Everything but the back button slides with the board; the group tabs are made again, so they sit in a holder.
    timeRow_ = slides(add<Row>(4), Slide::down).anchored(anchor::right).at(kTimeAt);
    timeTitle_ = timeRow_->append<Label>("", style::caption.sized(24)).named("timeTitle");
    time_ = timeRow_->append<Label>("", style::caption.sized(24).colored(style::gold)).named("countdown");
    list_ = slides(add<DragList>(kList, Size{kRow.width, kRowPitch}), Slide::down);
    list_->setRule(kListRule);
    list_->named("tasks").at(kListAt);
    groupsArea_ = slides(add<Node>(), Slide::down);
    addDayTabs();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    // Comes after the list, the group holder and the day tabs are made, because the first drawing
    // writes to them. It needs no request: the data for the opening day was stored before the
    // scene was entered.
    getNewLabel();
    onUpdate([this](double dt) { updateFreeTime(dt); });
}

void OpenServerScene::addDayTabs() {
    // The day already shown is asked for again too.
    days_ = add<Tab>([this](int selected, int) { tapDay(selected); }, Axis::vertical, kDayGap);
    days_->tapsWithin(kTapTravel).at(kDaysAt);
    days_->reportRepeats();
    // Counts up to the highest day number, not the number of rows, because a tab's index is used
    // as its day. Rows for days 1, 2 and 7 would still give seven tabs.
    int last = 0;
    for (const db::CarnivalDay& day : app_.db().carnivalMain) last = std::max(last, day.day);
    for (int day = 1; day <= last; ++day) {
        days_
            ->addItem(
                {.off = fmt::format("data/carnival/{}Dim.png", day), .on = fmt::format("data/carnival/{}.png", day)})
            .named("day");
    }
    slides(*days_, Slide::down);
}

void OpenServerScene::tapDay(int day) {
    // The tabs change with the day's answer, not with the touch.
    days_->drawSelected(dayNum_);
    // A day still to come is refused here without asking the server, and the shown day keeps
    // running.
    if (day > app_.user().carnivalDay) {
        app_.alert("活动未开启");
        return;
    }
    // Stops the countdown of the old day until getNewLabel starts it again with the answer.
    counting_ = false;
    // No reply handler is attached, since onRecv picks up the answer together with days the server
    // sends unasked.
    app_.send(msg::ReqCarnivalInfo{day, 1}, waitFor<msg::SendCarnivalInfo>(kWait));
}

void OpenServerScene::onRecv(const Message& message) {
    // Any day the server sends while the screen runs is shown, asked for here or not.
    if (const auto info = message.as<msg::SendCarnivalInfo>()) {
        // Stored before the redraw, which reads the groups and claimed codes back from the
        // player's data.
        app_.record().keepCarnivalDay(*info);
        dayNum_ = info->day;
        getNewLabel();
    }
}

// Redraws the screen for dayNum_, starting from the first group. A day that the tables lack leaves
// arwardData_ null, and changeDetail then shows neither groups nor tasks.
void OpenServerScene::getNewLabel() {
    days_->drawSelected(dayNum_);
    const auto& rows = app_.db().carnivalMain;
    const auto row = std::ranges::find(rows, dayNum_, &db::CarnivalDay::day);
    arwardData_ = row == rows.end() ? nullptr : &*row;
    counting_ = true;
    changeDetail(1);
}

// Draws one group of the shown day, counted from 1. The tabs are built anew along with the rows,
// because the number of groups and their captions depend on the day.
void OpenServerScene::changeDetail(int group) {
    nowIndex_ = group;
    if (groups_) groups_->remove();
    list_->clear();
    // Without this the new group would open at the scroll position of the last one.
    list_->rewind();
    if (!arwardData_) return;
    // Any group tapped, the shown one too, is drawn again from the top; the first choice is this drawing itself.
    groups_ = groupsArea_
                  ->add<Tab>([this](int selected, int last) {
                      if (last != 0) changeDetail(selected);
                  })
                  .tapsWithin(kTapTravel)
                  .reportRepeats()
                  .at(kGroupsAt);
    for (const auto& codes : arwardData_->carnivalGroup) {
        // A group is captioned with the name of its first task. One with no codes, or with an
        // unknown first code, still gets a blank tab, so that tab numbers keep matching group
        // numbers.
        const db::CarnivalTask* first = codes.empty() ? nullptr : app_.db().carnival.find(codes.front());
        groups_->addCaption(first ? first->name : "", kGroupTab, TabEmphasis{}).named("group");
    }
    // This first choice reports a last index of 0, which the callback ignores. Otherwise each
    // drawing would set off another without end.
    groups_->selectItem(group);
    const CarnivalGroup* shown = shownGroup();
    // The closing notice in updateFreeTime hides the title, so it has to be brought back here.
    timeTitle_->setVisible(true);
    timeTitle_->setText(shown && shown->time > 0 ? "活动结束时间：" : "当天活动已结束");
    // Clears the old group's time and lays the row out for the new title; the next update fills in
    // the time.
    setTime("");
    if (const std::vector<std::string>* codes = findNth(arwardData_->carnivalGroup, group)) pageInfo(*codes);
}

// Lists the tasks in the tables' order and takes only their progress from the server.
void OpenServerScene::pageInfo(const std::vector<std::string>& codes) {
    const CarnivalGroup* shown = shownGroup();
    for (const std::string& code : codes) {
        // A code that the tables lack has nothing to show.
        const db::CarnivalTask* task = app_.db().carnival.find(code);
        if (!task) continue;
        // Stays 0 when the server sent no group or no entry for this task, so the row still
        // appears as not begun.
        int progress = 0;
        if (shown) {
            const auto sent = std::ranges::find(shown->taskData, code, &CarnivalProgress::code);
            if (sent != shown->taskData.end()) progress = sent->progress;
        }
        awardInfo(*task, progress);
    }
}

// Works out a task's state and adds its row. With a target of 10, a progress of 7 reads 7/10 and
// is pending, while 10 makes it ready to claim. A stage task always reads out of 1, so a progress
// of 3 is not done and reads 0/1.
void OpenServerScene::awardInfo(const db::CarnivalTask& task, int progress) {
    const User& user = app_.user();
    const bool claimed = std::ranges::count(user.carnivalCodes, task.code) > 0;
    const int need = isStageTask(task) ? 1 : task.target();
    const bool done = isStageTask(task) ? progress == 1 : need <= progress;
    // A claimed stage task reads 1/1 even when the progress sent is not 1.
    const int shownProgress = isStageTask(task) ? (done || claimed ? 1 : 0) : progress;
    // A past day's unfinished task can no longer be done.
    const bool canGo = isToday();
    // Claimed is tested first, because a claimed task usually still counts as done and would
    // otherwise offer its reward again.
    const ClaimState state = claimed ? ClaimState::claimed : done ? ClaimState::ready : ClaimState::pending;

    ClaimRowOptions look{.size = kRow,
                         .title = task.des,
                         .note = fmt::format("进度：{}/{}", shownProgress, need),
                         .rewards = task.reward,
                         .countMark = "x",
                         .claimPicture = "data/carnival/claim.png",
                         .claimPressed = "data/carnival/claim_down.png",
                         .claimedStamp = "data/carnival/obtained.png",
                         .goPicture = canGo ? "data/common/goto1.png" : "",
                         .goPressed = "data/common/goto2.png",
                         .dimmed = ClaimState::pending};
    auto& row = list_->append<ClaimRow>(app_, std::move(look), state).named("task");
    // Only the progress itself is coloured.
    if (Node* note = row.find("note")) {
        // Takes its anchor and place from the plain note, so it has to be made before that note is
        // removed. The name passes to it last, when no other child of the row holds it.
        auto& coloured = row.add<RichText>(style::body.sized(20)).anchored(note->anchor()).at(note->position());
        coloured.push({"进度："}).push({std::to_string(shownProgress), done || claimed ? style::jade : style::red});
        coloured.push({fmt::format("/{}", need)});
        note->remove();
        coloured.named("note");
    }
    const Type type = task.type;
    // The list may be cleared before the server answers a claim, so the row is held by a handle
    // that can be tested, not by a plain reference.
    Handle<ClaimRow> handle = row;
    row.onGo([this, type] { goToTask(app_, type); }).onClaim([this, &task, handle] { claim(task, handle); });
}

// Claims a task's reward; the popup and the new state wait for the server's acknowledgement. If
// the player has moved to another group by then, the row is gone and only the popup appears. The
// rewards are copied, so the late callback does not lean on the task's row in the tables.
void OpenServerScene::claim(const db::CarnivalTask& task, Handle<ClaimRow> row) {
    const std::string code = task.code;
    const std::vector<Reward> rewards = task.reward;
    app_.send(msg::GetCarnivalReward{code}, waitForAck(kWait)).onSuccess(*this, [this, rewards, row] {
        showRewards(app_, rewards, carnivalRewardPopup());
        if (row) row->setState(ClaimState::claimed);
    });
}

// Runs on each update and picks one of three texts: the time left for the group, the notice that
// the carnival is over but rewards can still be fetched, or the plain end of the day.
void OpenServerScene::updateFreeTime(double dt) {
    if (!counting_) return;
    const CarnivalGroup* group = shownGroup();
    if (group && group->time > 0) {
        // Passes on the time since the last update and shows what comes back, with no value
        // reading as zero.
        setTime(carnivalClock(app_.record().countCarnivalGroup(dayNum_, nowIndex_, dt).value_or(0)));
        return;
    }
    // counting_ stays set in this case, so the notice follows a later change in the number of
    // days.
    if (app_.user().carnivalSurplusDay != 0) {
        timeTitle_->setVisible(false);
        setTime(fmt::format("所有活动已结束，系统将在{}日后消失，请尽快领取奖励", app_.user().carnivalSurplusDay));
        return;
    }
    timeTitle_->setVisible(true);
    timeTitle_->setText("当天活动已结束");
    setTime("");
    // This text does not change with time, so the updates stop here until getNewLabel starts them
    // for the next answer.
    counting_ = false;
}

void OpenServerScene::setTime(const std::string& text) {
    time_->setText(text);
    // The text's width has changed, so the title beside it must be placed again.
    timeRow_->layOut();
}

// Null when the day has not been received or has no such group, which callers must test. The
// pointer reaches into the player's table, whose groups are replaced when a day arrives, so it is
// fetched afresh for each use and not kept.
const CarnivalGroup* OpenServerScene::shownGroup() const {
    const auto& table = app_.user().carnivalTable;
    const auto day = table.find(dayNum_);
    return day == table.end() ? nullptr : findNth(day->second, nowIndex_);
}

bool OpenServerScene::isToday() const {
    // Decides only whether a row offers the way to its task; a finished task of an earlier day can
    // still be claimed.
    return dayNum_ == app_.user().carnivalDay;
}

}  // namespace ms
