#include "app/scenes/generals/EnlistScene.h"

#include <fmt/format.h>

#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Tab.h"
#include "app/common/TouchBlockers.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/PossessionState.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/generals/EnlistRisePrice.h"
#include "app/scenes/generals/RecruitReveal.h"
#include "app/scenes/generals/RosterCard.h"
#include "app/scenes/generals/RosterOrder.h"
#include "app/scenes/generals/SummoningRoad.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr const char* kTabNames[] = {"全部", "主将", "主控", "导弹", "机枪", "维修"};
constexpr Vec2 kTabsAt{18, 90};
constexpr double kTabGap = 21;
constexpr Vec2 kListAt{170, 75};
constexpr Size kListSize{860, 469};
/// The frame's edges beyond the window, above and below it.
constexpr double kFrameAbove = 34;
constexpr double kFrameBelow = 17;
constexpr Size kCell{430, 145};
/// The generals still to be had start a line of their own, this much lower, under a banner.
constexpr double kBannerGap = 50;
/// The cards move only when their rows are taller than this, once the finger has gone 20 px on either axis; they
/// follow it without limits and are put back when it lets go: their top at most 4 px below where it starts, and
/// risen at most to their rows' height less 431, the banner's band left out of that height.
constexpr double kDragStart = 20;
/// A tab is tapped by a release this near its press on both axes.
constexpr double kTapTravel = 20;
constexpr double kScrollsAbove = 573;
constexpr double kRestsBelowStart = 4;
constexpr double kRiseShortOfRows = 431;

/// The card and its buttons keep the touch the list drags, and take it for a tap when it lifts within 20 px of where
/// it came down.
void tapsByLift(Node& node) {
    if (auto* control = dynamic_cast<Control*>(&node)) control->tapsWithin(kDragStart);
    for (Node* child : node.children()) tapsByLift(*child);
}

}  // namespace

EnlistScene::EnlistScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    slides(add<Board>(PanelStyle::night, 1040, 520).anchored(anchor::center).at(600, 318), Slide::down);
    list_ = add<DragList>(kListSize, kCell, Axis::vertical, 2).named("roster").at(kListAt);
    slides(*list_, Slide::down);
    // The frame's bands along the window's top and bottom edges take the touches that begin on them, so cards
    // scrolled under the frame cannot be pressed.
    Node& shade = add<Node>().at(kListAt);
    PublicMethod::shadeTouch(shade, 0, {0, kListSize.height, kListSize.width, kFrameAbove},
                             {0, -kFrameBelow, kListSize.width, kFrameBelow});
    slides(shade, Slide::down);
    tabs_ = add<Tab>(
                [this](int selected, int) {
                    list_->rewind();
                    showTab(selected);
                },
                Axis::vertical, kTabGap)
                .reportRepeats()
                .tapsWithin(kTapTravel)
                .at(kTabsAt);
    for (int number = 1; const char* name : kTabNames) {
        tabs_
            ->addItem({.off = fmt::format("data/enlist/tab{}.png", number),
                       .on = fmt::format("data/enlist/tab{}_down.png", number)})
            .named(name);
        ++number;
    }
    slides(*tabs_, Slide::left);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    sortRoster();
    tabs_->selectItem(1);
    newbieShow();
}

void EnlistScene::sortRoster() {
    roster_.clear();
    for (const RosterEntry& entry : rosterOf(app_.user(), app_.db(), std::nullopt)) roster_.push_back(entry.row);
}

void EnlistScene::showTab(int tab) {
    const std::optional<SeatKind> kind = tab > 1 ? std::optional{kRosterTabs[tab - 2]} : std::nullopt;
    const RosterCard::Actions actions{
        .open = [this](const db::Gun& row) { app_.enterScene<EnlistRisePrice>(row.code); },
        .recruit = [this](const db::Gun& row) { recruit(row); },
        .tryOut = [this](const db::Gun& row) { tryOut(row); },
        .tokensShort = [this](const db::Gun& row) { tokensShort(row); },
    };
    list_->clear();
    bool unownedBegun = false;
    for (const db::Gun* row : roster_) {
        if (kind && row->faction != *kind) continue;
        const RosterEntry entry{row, PublicMethod::IsHasHero(app_.user(), app_.db(), row->type, row->forceType)};
        if (!entry.owned && !unownedBegun) addUnownedBanner();
        unownedBegun |= !entry.owned;
        // A card's left edge stands at its cell's, not centred in it.
        RosterCard& card = list_->append<RosterCard>(app_, entry, actions);
        card.setX(card.x() - (kCell.width - RosterCard::kSize.width) / 2);
        tapsByLift(card);
    }
    const double band = unownedBegun ? kBannerGap : 0;
    list_->setRule({.dragThreshold = kDragStart,
                    .start = ScrollRule::Start::eitherAxis,
                    .scrollsAbove = kScrollsAbove + band,
                    .whileMoving = ScrollRule::Hold::free,
                    .onRelease = ScrollRule::Rest::clamp,
                    .restsBeforeStart = kRestsBelowStart,
                    .restsPastEnd = kListSize.height - kRiseShortOfRows - band,
                    .takesTouch = false});
}

void EnlistScene::addUnownedBanner() {
    list_->addGap(kBannerGap).add<Sprite>("data/enlist/unowned.png").named("unownedBanner");
}

void EnlistScene::recruit(const db::Gun& row) {
    app_.send(msg::ReqCallHero{1, row.id}, waitForAck(10s)).onSuccess(*this, [this, &row] { recruited(row); });
}

void EnlistScene::recruited(const db::Gun& row) {
    app_.updateCarnivalTask(db::CarnivalType::generalClass);
    app_.updateCarnivalTask(db::CarnivalType::generalsAtLevel);
    sortRoster();
    showTab(tabs_->curSelected());
    if (top) top->setVisible(false);
    app_.showModule(std::make_unique<RecruitReveal>(app_, row), {.alpha = 192, .pop = false}).onClose([this] {
        if (top) top->setVisible(true);
    });
}

void EnlistScene::tryOut(const db::Gun& row) {
    const BattleStart trial{.kind = BattleKind::trial, .trialHero = row.shortName()};
    list_->setVisible(false);
    app_.enterScene(MyApp::factoryOf<LoadingScene>(trial), MyApp::fadeTR());
}

void EnlistScene::tokensShort(const db::Gun& row) {
    const db::Material* tokens = row.pieces ? app_.db().material.findById(row.pieces->materialId) : nullptr;
    showTokenShortage(app_, tokens ? tokens->code : std::string{});
}

void EnlistScene::onRecv(const Message& message) {
    // What else changes while the hall is shown appears at its next entry.
    enterSummoning(app_, message);
}

void EnlistScene::newbieShow() {
    showNewbie(*this, Advance::atRelease);
}

}  // namespace ms
