#include "app/scenes/endless/EndlessScene.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Results.h"
#include "app/rules/Bag.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/endless/PlayRankIcon.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/scenes/team/TeamSelect.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr int kBeacon = 13;
constexpr Size kRankingWindow{591, 480};
constexpr double kRowPitch = 97;
constexpr double kDragStart = 20;
/// The board moves only when its rows are taller than this, and stops with its last row this far short of the end.
constexpr double kScrollsAbove = 422;
constexpr double kShortOfLastRow = 7;
/// Where a tap opens a row's card, about the row's centre: a little short of its edges.
constexpr Rect kRowTap{-255, -40, 517, 81};
constexpr Vec2 kRankingAt{335, 330};
constexpr Vec2 kLineupAt{960, 350};
constexpr Vec2 kStartAt{1110, 60};
constexpr double kLoaderDelay = 1.1;

}  // namespace

EndlessScene::EndlessScene(MyApp& app) : GameScene(app, kName) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    addRanking();
    slides(add<TeamSelect>(app, true, TeamSelect::Mode::endless).at(kLineupAt), Slide::right);
    auto& startButton = add<Button>(ButtonStyle::primary, "开始挑战", Button::kLarge).named("startEndless");
    startButton.at(kStartAt).onTap([this] {
        playSound("endless", "ok");
        start();
    });
    slides(startButton, Slide::none);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    newbieShow();
}

void EndlessScene::newbieShow() {
    showNewbie(*this, Advance::atTouch);
}

void EndlessScene::addRanking() {
    auto& panel = slides(add<Node>().at(kRankingAt), Slide::left);
    panel.add<Board>(PanelStyle::night, kRankingWindow.width + 40, kRankingWindow.height + 90).anchored(anchor::center);
    auto& list = panel.add<DragList>(kRankingWindow, Size{kRankingWindow.width, kRowPitch})
                     .anchored(anchor::center)
                     .named("ranking");
    // The board takes the finger's whole travel from the press, held at its ends, and stays where it is let go.
    list.setRule({.dragThreshold = kDragStart,
                  .start = ScrollRule::Start::eitherAxis,
                  .scrollsAbove = kScrollsAbove,
                  .whileMoving = ScrollRule::Hold::hard,
                  .follow = ScrollRule::Follow::fromPress,
                  .onRelease = ScrollRule::Rest::clamp,
                  .restsPastEnd = -kShortOfLastRow});
    const User& user = app_.user();
    const auto& board = user.friendInfo;
    const int rows = std::min<int>(kMostRows, static_cast<int>(board.size()));
    for (int place = 1; place <= rows; ++place) {
        // Whoever stands below the last row shows himself there.
        const bool ownInstead = place == kMostRows && user.ranking > kMostRows && findNth(board, user.ranking);
        const int shown = ownInstead ? user.ranking : place;
        const EndlessEntry& entry = nth(board, shown);
        auto& row = list.append<PlayRankIcon>(app_, entry, shown).named("rank");
        auto& tap = row.add<Control>(kRowTap.size()).anchored(anchor::center).at(row.center() + kRowTap.center());
        tap.named("rankTap");
        tap.onTap([this, entry] { showRankDetail(app_, entry); });
    }
}

void EndlessScene::start() {
    // One run for one press: the loader follows a moment later.
    if (starting_) return;
    if (app_.user().teams[Seat::mainGeneral] == 0) {
        app_.alert("主将台上必须有一名武将", [this] { app_.enterScene("TeamScene"); });
        return;
    }
    if (PublicMethod::judgeMaterialBag(app_.user(), app_.db()) == 0) return app_.clearBag();
    starting_ = true;
    app_.send(msg::ReqEnterEndless{});
    after(kLoaderDelay, [this] {
        app_.enterScene(MyApp::factoryOf<LoadingScene>(BattleStart{.kind = BattleKind::endless}), MyApp::fadeTR());
    });
}

}  // namespace ms
