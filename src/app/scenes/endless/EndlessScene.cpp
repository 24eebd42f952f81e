#include "app/scenes/endless/EndlessScene.h"

#include <cmath>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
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

namespace ms {
namespace {

constexpr int kBeacon = 13;
constexpr Size kRankingWindow{591, 480};
constexpr double kRowPitch = 97;
/// A press that lifts within this of where it came down, on both axes, is a tap.
constexpr double kDragStart = 20;
/// The board moves only when its rows are taller than this. It is held 2 px past its start and its last row 5 px
/// short of the window's bottom; with five rows those marks cross, and the board swings between the two.
constexpr double kScrollsAbove = 422;
constexpr double kPastStart = 2;
constexpr double kShortOfLastRow = 5;
/// Where a tap opens a row's card, about the row's centre: a little short of its edges.
constexpr Rect kRowTap{-255, -40, 517, 81};
/// A tap counts only this far in from the list's left edge.
constexpr double kTapLeft = 5;
constexpr double kTapRight = 550;
/// Rows are counted from a baseline this far below the stack of rows, half a row up from its foot.
constexpr double kRowBaseline = 58;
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
    auto& startButton = add<Button>("data/endless/start.png", "data/endless/start_down.png").named("startEndless");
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
    auto& background = panel.add<Board>(PanelStyle::night, kRankingWindow.width + 40, kRankingWindow.height + 90);
    background.anchored(anchor::center);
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
                  .restsBeforeStart = -kPastStart,
                  .restsPastEnd = -kShortOfLastRow,
                  .startBoundFirst = true,
                  .takesTouch = false});
    // The rows see the touch the board drags: a press that lifts near where it came down opens the row that was
    // then under the press point.
    list.dragsFrom(background);
    panel.listen({.began = [&background](const Touch& touch) { return background.hitTest(touch.location); },
                  .ended = [this, &list](const Touch& touch) { tapRanking(list.content(), touch); },
                  .watchesChildren = true});
    const User& user = app_.user();
    const auto& board = user.friendInfo;
    const int rows = std::min<int>(kMostRows, static_cast<int>(board.size()));
    for (int place = 1; place <= rows; ++place) {
        // Whoever stands below the last row shows himself there.
        const bool ownInstead = place == kMostRows && user.ranking > kMostRows && findNth(board, user.ranking);
        const int shown = ownInstead ? user.ranking : place;
        const EndlessEntry& entry = nth(board, shown);
        auto& row = list.append<PlayRankIcon>(app_, entry, shown).named("rank");
        Node& tap = row.add<Node>()
                        .sized(kRowTap.width, kRowTap.height)
                        .anchored(anchor::center)
                        .at(row.center() + kRowTap.center());
        rankTaps_.emplace_back(tap.named("rankTap"), shown);
    }
}

void EndlessScene::tapRanking(const Node& list, const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    if (std::abs(travel.x) >= kDragStart || std::abs(travel.y) >= kDragStart) return;
    const auto rows = static_cast<double>(rankTaps_.size());
    // The press point from the left edge and from the baseline under the rows, which start at the content's top.
    const Vec2 at = list.scene2node(touch.start) - Vec2{0, list.height() - kRowPitch * rows - kRowBaseline};
    if (at.x < kTapLeft || at.x >= kTapRight) return;
    const double row = std::floor((kRowPitch * rows - at.y + kRowBaseline) / kRowPitch) + 1;
    if (row < 1 || row > rows) return;
    const auto& [tap, place] = rankTaps_[static_cast<std::size_t>(row) - 1];
    if (tap && tap->hitTest(touch.start)) showRankDetail(app_, nth(app_.user().friendInfo, place));
}

void EndlessScene::start() {
    // One run for one press: the loader follows a moment later.
    if (starting_) return;
    if (app_.user().teams[Seat::mainGeneral] == 0) {
        // Only its OK button leads to the lineup; closing it stays here.
        app_.showDialog({.text = "主将台上必须有一名武将", .listener = [this](int tag) {
                             if (tag == Dialog::kOk) app_.enterScene("TeamScene");
                         }});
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
