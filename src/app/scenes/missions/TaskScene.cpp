#include "app/scenes/missions/TaskScene.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/Bag.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/missions/MissionOrder.h"
#include "app/scenes/missions/TaskCard.h"
#include "app/scenes/shared/FreeForges.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr int kBeacon = 1;
constexpr auto kListWait = 100s;
constexpr auto kClaimWait = 30s;
constexpr Vec2 kBoardAt{640, 318};
constexpr Size kBoardSize{1250, 540};
constexpr Size kView{1210, 480};
constexpr Vec2 kViewAt{35, 56};
constexpr Size kCell{240, kView.height};
/// Five cards fill the view; the row moves only with more.
constexpr std::size_t kCardsInView = 5;
/// A touch that has gone less than this on both axes is still a tap for the cards' buttons.
constexpr double kTapTravel = 20;
/// The first move marks where the row was; from the next one on it takes the finger's whole travel from the press,
/// without limits. Let go, it eases over 2 s to where the release point and ten of the finger's last steps would
/// carry it, no further than the last card at the view's right edge. The cards' buttons lose the touch only once it
/// has gone 20 px on either axis.
constexpr ScrollRule kRowRule{.dragThreshold = 0,
                              .start = ScrollRule::Start::eitherAxis,
                              .scrollsAbove = kCardsInView * kCell.width,
                              .whileMoving = ScrollRule::Hold::free,
                              .follow = ScrollRule::Follow::fromPress,
                              .startingMoveWaits = true,
                              .onRelease = ScrollRule::Rest::fling,
                              .placesAtRelease = true,
                              .restsPastEnd = kView.width - kCardsInView * kCell.width,
                              .flingSteps = 10,
                              .flingSeconds = 2,
                              .takesTouchAfter = kTapTravel};
constexpr Vec2 kTabsAt{60, 526};
constexpr double kArrowY = kViewAt.y + kView.height / 2;
/// How close to an end the row counts as standing there.
constexpr double kEndSlack = 25;
constexpr double kArrowSeconds = 0.6;
constexpr double kDropDistance = 300;
constexpr double kStep = 0.1;

}  // namespace

TaskScene::TaskScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    auto& board = slides(add<Board>(PanelStyle::night, kBoardSize.width, kBoardSize.height), Slide::down);
    board.anchored(anchor::center).at(kBoardAt);
    content_ = add<DragList>(kView, kCell, Axis::horizontal).named("missions").at(kViewAt);
    slides(*content_, Slide::down);
    content_->setRule(kRowRule);
    content_->dragsFrom(board);
    content_->onScroll([this] { setArrowVisible(); });
    content_->onRelease([] { playSound("task", "change"); });
    addTabs();
    addArrows();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    judgeIsGetTask();
    newbieShow();
    app_.send(msg::ReqTaskInfo{}, WaitSpec{{MsgID::RES_TASK_INFO}, kListWait});
}

void TaskScene::newbieShow() {
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase, const Touch&) { newbieShow(); }});
}

void TaskScene::addTabs() {
    tabs_ = add<Tab>([this](int selected, int) {
                playSound("task", "tab");
                showTab(static_cast<TabKind>(selected));
            }).at(kTabsAt);
    tabs_->addItem({.off = "data/task/tab1.png", .on = "data/task/tab1_down.png"}).named("daily");
    tabs_->addItem({.off = "data/task/tab2.png", .on = "data/task/tab2_down.png"}).named("story");
    // The board opens on the daily tab before its list has come; a touch on it still builds the row.
    tabs_->drawSelected(static_cast<int>(TabKind::daily));
    slides(*tabs_, Slide::down);
}

void TaskScene::addArrows() {
    // Named for the way they move the row: the one on the left brings back the first card.
    rightButton_ = add<Button>("data/common/al1.png").named("right_button").at(kViewAt.x + 10, kArrowY);
    rightButton_->onTap([this] { page(0); });
    leftButton_ = add<Button>("data/common/ar1.png").named("left_button").at(kViewAt.x + kView.width - 10, kArrowY);
    leftButton_->onTap([this] { page(content_->highest()); });
    for (Button* arrow : {&*rightButton_, &*leftButton_}) arrow->atZ(2).setVisible(false);
    onUpdate([this](double) { setArrowVisible(); });
}

void TaskScene::page(double offset) {
    playSound("task", "change");
    content_->scrollTo(offset, kArrowSeconds * static_cast<double>(taskInfo_.size()));
}

void TaskScene::onRecv(const Message& message) {
    if (enterOnFreeForges(app_, message)) return;
    // Only a new list reorders the cards, which the record holds in their order already: progress counted while the
    // board is open leaves them where they stand.
    if (!message.is<msg::ResTaskInfo>()) return;
    // A list that comes while a claimed card goes is shown when it has gone, so that the card is not cut off.
    if (!removing_) buildPage();
}

void TaskScene::showTab(TabKind tab) {
    if (tab != TabKind::daily && tab != TabKind::story) return;
    taskType_ = tab;
    buildPage();
}

void TaskScene::buildPage(bool fromStart) {
    const auto missionClass = taskType_ == TabKind::daily ? db::MissionClass::daily : db::MissionClass::story;
    taskInfo_ = PublicMethod::missionsOf(app_.user(), app_.db(), missionClass);
    content_->clear();
    cards_.clear();
    if (fromStart) content_->rewind();
    built_ = 0;
    buildSomeCards(kFirstCards);
}

void TaskScene::buildSomeCards(int count) {
    for (int made = 0; made < count && built_ < taskInfo_.size(); ++made, ++built_) {
        cards_.push_back(content_->append<TaskCard>(app_, taskInfo_[built_], [this](int id) { claim(id); }));
    }
    // The rest follow a few to a frame, for as long as this page is the one shown.
    if (built_ < taskInfo_.size()) {
        const std::size_t page = taskInfo_.size();
        content_->after(0, [this, page] {
            if (page == taskInfo_.size()) buildSomeCards(kCardsPerFrame);
        });
    }
}

void TaskScene::judgeIsGetTask() {
    const User& user = app_.user();
    const Database& database = app_.db();
    const auto anyComplete = [&](db::MissionClass missionClass) {
        return std::ranges::any_of(PublicMethod::missionsOf(user, database, missionClass),
                                   [&](const Mission& mission) { return PublicMethod::isComplete(database, mission); });
    };
    RedDot::mark(tabs_->getItem(1), anyComplete(db::MissionClass::daily));
    RedDot::mark(tabs_->getItem(2), anyComplete(db::MissionClass::story));
}

void TaskScene::setArrowVisible() {
    const bool scrolls = taskInfo_.size() > kCardsInView;
    const double offset = content_->offset();
    leftButton_->setVisible(scrolls && offset < content_->highest() - kEndSlack);
    rightButton_->setVisible(scrolls && offset > kEndSlack);
}

void TaskScene::claim(int missionId) {
    const db::Mission& row = app_.db().tasks2.at(missionId);
    if (!row.rewardGoodsCode.empty() && PublicMethod::judgeBag(app_.user(), app_.db())) return app_.clearBag();
    // The goods travel ahead of the acknowledgement; each claim keeps its own.
    auto goods = std::make_shared<msg::ResTaskAward>();
    app_.send(msg::ReqTaskAward{missionId}, waitForAck(kClaimWait))
        .onReply<msg::ResTaskAward>(*this, [goods](const msg::ResTaskAward& given) { *goods = given; })
        .onSuccess(*this, [this, missionId, goods] { taskAward(missionId, *goods); });
}

void TaskScene::taskAward(int missionId, const msg::ResTaskAward& goods) {
    showRewards(app_, claimedRewards(app_.db(), app_.db().tasks2.at(missionId), goods), claimPopup());
    removeCard(missionId);
}

void TaskScene::removeCard(int missionId) {
    const auto shown = std::ranges::find_if(
        cards_, [missionId](const Handle<TaskCard>& card) { return card && card->missionId() == missionId; });
    std::erase_if(taskInfo_, [missionId](const Mission& mission) { return mission.id == missionId; });
    removing_ = true;
    // The tab marks follow the claims alone; a new list leaves them as they are.
    const auto finish = [this] {
        removing_ = false;
        buildPage(false);
        judgeIsGetTask();
    };
    if (shown == cards_.end()) return finish();
    (*shown)->run(act::sequence(act::moveBy(kStep, {0, -kDropDistance}), act::scaleTo(kStep, 0)));
    std::vector<Handle<TaskCard>> behind(std::next(shown), cards_.end());
    // The rest close up where the row stands.
    after(2 * kStep, [behind] {
        for (const Handle<TaskCard>& card : behind) {
            if (card) card->run(act::moveBy(kStep, {-kCell.width, 0}));
        }
    });
    after(3 * kStep, finish);
}

}  // namespace ms
