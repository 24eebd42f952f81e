#include "app/scenes/events/RechargeScene.h"

#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/HubState.h"
#include "app/rules/Bag.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/events/EventPageHead.h"
#include "app/scenes/events/EventRowView.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;
using db::EventType;

constexpr auto kWait = 10s;
constexpr Vec2 kBoardAt{640, 322};
constexpr Size kBoardSize{1250, 596};
constexpr Vec2 kTabsAt{28, 30};
/// The column scrolls once its tabs, 133 apart, are taller than its window.
constexpr Size kTabs{210, 555};
constexpr double kTabPitch = 133;
constexpr double kPageLeft = 262;
constexpr double kPageTop = 606;
constexpr double kPageBottom = 33;
constexpr double kPageWidth = 940;
constexpr double kRowPitch = 145;
/// A touch that moves less than this is a tap, on the tabs and on the rows.
constexpr double kTapMove = 20;

/// The tabs and the rows follow the finger freely from the move after the one that has gone that far on either axis,
/// when they are longer than their window; let go, they are placed by the finger and put back between their ends.
ScrollRule dragRule(double window) {
    return {.dragThreshold = kTapMove,
            .start = ScrollRule::Start::eitherAxis,
            .scrollsAbove = window,
            .whileMoving = ScrollRule::Hold::free,
            .startingMoveWaits = true,
            .onRelease = ScrollRule::Rest::clamp,
            .placesAtRelease = true};
}

std::string tabName(EventType type) {
    return fmt::format("tab{}", static_cast<int>(type));
}

/// The server's list of what a claim gave; an id that no row has is left out.
std::vector<Reward> rewardsFrom(const Database& database, const msg::SendRechargeRewards& given) {
    std::vector<Reward> rewards;
    for (const GoodsCount& item : given.item) {
        if (item.id == msg::SendRechargeRewards::kDiamondId) {
            rewards.push_back(Reward::diamond(item.goodNum));
        } else if (item.id == msg::SendRechargeRewards::kGoldId) {
            rewards.push_back(Reward::gold(item.goodNum));
        } else if (const db::Equip* equip = database.equip.findById(item.id)) {
            rewards.push_back(Reward::equipment(equip->code, item.goodNum));
        } else if (const db::Material* material = database.material.findById(item.id)) {
            rewards.push_back(Reward::material(material->code, item.goodNum));
        }
    }
    return rewards;
}

/// These pages mark the row that was claimed; the others are built again from the state as it stands.
bool marksInPlace(EventType type) {
    return static_cast<int>(type) < static_cast<int>(EventType::heroEvent);
}

}  // namespace

RewardOptions eventClaimPopup(EventType type) {
    return {.countMark = "x", .currency = type == EventType::mealEnergy ? CurrencyLook::alone : CurrencyLook::slot};
}

RechargeScene::RechargeScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    auto& board = slides(add<Board>(PanelStyle::night, kBoardSize.width, kBoardSize.height), Slide::down);
    board.anchored(anchor::center).at(kBoardAt);
    page_ = slides(add<Node>(), Slide::down);
    addTabs();
    // The back button belongs to the content and slides with it.
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::down);
    // The hub opens the scene once the server has told the rebate's state, which the application keeps.
    showPage(EventType::rechargeRebate);
}

int RechargeScene::lastType(const Database& database) {
    int last = 0;
    for (const db::GiftRecharge& row : database.giftRecharge) last = std::max(last, static_cast<int>(row.type));
    return last;
}

std::vector<EventType> RechargeScene::tabTypes(const User& user, const Database& database) {
    const int last = lastType(database);
    std::vector<EventType> types;
    for (int type = 1; type <= last; ++type) {
        if (type == static_cast<int>(EventType::heroEvent)) continue;
        if (std::ranges::count(user.pastActivity, type) > 0) continue;
        types.push_back(static_cast<EventType>(type));
    }
    return types;
}

void RechargeScene::addTabs() {
    tabs_ = add<DragList>(kTabs, Size{kTabs.width, kTabPitch}).named("tabs").at(kTabsAt);
    // A tab keeps the touch the column drags, and takes it for a tap when it lifts near where it came down.
    ScrollRule column = dragRule(kTabs.height);
    column.takesTouch = false;
    tabs_->setRule(column);
    slides(*tabs_, Slide::down);
    fillTabs();
}

void RechargeScene::fillTabs() {
    tabs_->clear();
    for (EventType type : tabTypes(app_.user(), app_.db())) {
        auto& tab = tabs_->append<Button>(fmt::format("data/rechargeActivety/recharge{}.png", static_cast<int>(type)))
                        .named(tabName(type));
        tab.add<Sprite>("data/rechargeActivety/cover.png").named("cover").at(tab.center()).shown(false);
        tab.tapsWithin(kTapMove).onTap([this, type] {
            indexNum_ = type;
            ask(type);
        });
    }
    // The column counts a tab for every type up to the last, less the past ones, whatever tabs it shows.
    tabs_->setLength(kTabPitch * (lastType(app_.db()) - static_cast<double>(app_.user().pastActivity.size())));
}

void RechargeScene::dimTabs() {
    // Until a tab has been answered, no tab is dimmed; then all but the one tapped last.
    for (EventType type : tabTypes(app_.user(), app_.db())) {
        Node* tab = tabs_->find(tabName(type));
        Node* cover = tab ? tab->find("cover") : nullptr;
        if (cover) cover->setVisible(answered_ && indexNum_ != type);
    }
}

void RechargeScene::ask(EventType type) {
    app_.send(msg::RecvEnterRechargeActivity{static_cast<int>(type)}, waitForAck(kWait));
}

void RechargeScene::onRecv(const Message& message) {
    // A recharge made meanwhile shows when the page is asked for again.
    if (const auto event = message.as<msg::SendRechargeGainedCodes>()) stored(*event);
}

void RechargeScene::stored(const msg::SendRechargeGainedCodes& event) {
    // The hero event has a screen of its own, whoever asked for it.
    if (event.type == static_cast<int>(EventType::heroEvent)) return app_.enterScene("TopUpActivitiesScene");
    const bool hasPage = event.type >= static_cast<int>(EventType::rechargeRebate) &&
                         event.type <= static_cast<int>(EventType::firstOfTier) &&
                         event.type != static_cast<int>(EventType::heroEvent);
    if (!hasPage) return;
    // The page of the tab tapped last, which the answer has brought up to date.
    answered_ = true;
    showPage(indexNum_.value_or(static_cast<EventType>(event.type)));
}

void RechargeScene::showPage(EventType type) {
    shown_ = type;
    dimTabs();
    page_->removeChildren();
    rows_.clear();
    list_ = page_->add<DragList>(Size{kPageWidth, kPageTop - kPageBottom}, Size{kPageWidth, kRowPitch})
                .named("rows")
                .at(kPageLeft, kPageBottom);
    list_->setRule(dragRule(kPageTop - kPageBottom));
    // The head scrolls with the rows, above the first of them.
    auto head = std::make_unique<EventPageHead>(app_, type, kPageWidth);
    if (head->height() > 0) {
        const double height = head->height();
        head_ = list_->addGap(height).adopt(std::move(head));
        head_->at(-kPageWidth / 2, height / 2);
    }
    for (const EventRow& row : eventRows(type, app_.user(), app_.db())) addRow(row);
}

void RechargeScene::addRow(const EventRow& row) {
    EventRowView& node = list_->append<EventRowView>(app_, row);
    node.onPress([this, row] { press(row); });
    rows_[row.key] = node;
}

void RechargeScene::press(const EventRow& row) {
    const auto toStore = [this] { app_.enterScene("ChargeMoneyScene"); };
    if (row.state == ClaimState::pending) {
        if (row.pending == EventAction::rechargeDirect) return toStore();
        return app_.whenOpen(Feature::recharge, toStore);
    }
    if (row.ready == EventAction::buy && row.price > app_.user().diamond) return app_.showDiamondShortage();
    // Only a bag with no free place of the kind stops a claim; the server counts the rest.
    if (row.checksBag && !PublicMethod::hasPlaceFor(app_.user(), app_.db(), row.rewards)) return app_.clearBag();
    claim(row);
}

void RechargeScene::claim(const EventRow& row) {
    const EventType type = shown_.value();
    // The rewards belong to this very claim, whatever else is pressed meanwhile.
    auto given = std::make_shared<std::vector<Reward>>(row.rewards);
    const bool listed = type != EventType::growthFund && type != EventType::mealEnergy;
    app_.send(msg::RecvGetRechargeActivityReward{static_cast<int>(type), row.claimId}, waitForAck(kWait))
        .onReply<msg::SendRechargeRewards>(*this,
                                           [this, given, listed](const msg::SendRechargeRewards& list) {
                                               if (listed) *given = rewardsFrom(app_.db(), list);
                                           })
        .onSuccess(*this, [this, row, type, given] { claimed(row, type, *given); });
}

void RechargeScene::claimed(const EventRow& row, EventType type, const std::vector<Reward>& given) {
    showRewards(app_, given, eventClaimPopup(type));
    // Another page that came up meanwhile is drawn anew, as the claim's own would be.
    if (type != shown_) return showPage(shown_.value());
    if (!marksInPlace(type)) return showPage(type);
    const auto shown = rows_.find(row.key);
    if (shown != rows_.end() && shown->second) shown->second->markClaimed();
}

}  // namespace ms
