#include "app/scenes/results/ResultPreviewScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/System.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/results/Results.h"
#include "app/user/BattleFlags.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

// The first stage drops no coins, and the server takes no more than a stage could pay.
constexpr int kMoney = 0;
/// Those of the first stage's timed chest, won in the battle.
constexpr int kTimedDiamonds = 5;
/// The server books no win sooner than the stage's waves can all have come on, so each previewed battle lasts as long
/// as the first stage's and the first activity's quickest.
constexpr double kBattleSeconds = 60;

}  // namespace

ResultPreviewScene::ResultPreviewScene(MyApp& app) : GameScene(app, kName) {
    // The server holds an endless result to what the run's time allows, so the run begins here and a journey can
    // let it last before it is reported.
    app_.send(msg::ReqEnterEndless{});
    Helper::createBlearBg(*this);
    add<Label>("战斗结算预览", style::heading).at(screen::cx, 640);
    const std::array<std::pair<const char*, std::function<void()>>, 8> choices{{
        {"三星胜利", [this] { win(3); }},
        {"一星胜利", [this] { win(1); }},
        {"战斗失败", [this] { lose(); }},
        {"无尽结算", [this] { endless(); }},
        {"剧情对话", [this] { story(static_cast<int>(db::StoryType::dialogue)); }},
        {"战中旁白", [this] { story(static_cast<int>(db::StoryType::instantPlot)); }},
        {"未入关结算", [this] { showWin(app_, resultOf(2)); }},
        {"活动胜利", [this] { activityWin(); }},
    }};
    const std::array<const char*, 8> names{"win3",     "win1", "lose",      "endless",
                                           "dialogue", "plot", "unentered", "activityWin"};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const double x = screen::cx + (static_cast<double>(i % 3) - 1) * 260;
        const double y = 420 - static_cast<double>(i / 3) * 120;
        add<Button>(ButtonStyle::secondary, choices[i].first, Button::kLarge)
            .named(names[i])
            .at(x, y)
            .onTap(choices[i].second);
    }
}

void ResultPreviewScene::enterThen(std::function<void()> then) {
    app_.send(msg::EnterStage{StageEntry::campaign, kFirstCampaignStage}, waitForAck())
        .onSuccess(*this, [this, then = std::move(then)] { after(kBattleSeconds, then); });
}

BattleResult ResultPreviewScene::resultOf(int stars) const {
    BattleResult result{.stage = app_.db().taskInfo.findById(kFirstCampaignStage),
                        .money = kMoney,
                        .monsterCount = 24,
                        .timeDropNum = kTimedDiamonds,
                        .passTimeBox = {1}};
    for (int star = 0; star < stars; ++star) result.stars[star] = true;
    // The way back that the battle gives its boxes.
    result.onBack = [&app = app_, stage = result.stage, stars] { leaveBattle(app, *stage, stars); };
    return result;
}

void ResultPreviewScene::win(int stars) {
    enterThen([this, stars] { showWin(app_, resultOf(stars)); });
}

void ResultPreviewScene::lose() {
    enterThen([this] {
        // The first stage drops no coins.
        BattleResult result = resultOf(0);
        result.money = 0;
        showLose(app_, std::move(result));
    });
}

/// The first activity stage, entered as its series' screen enters it.
void ResultPreviewScene::activityWin() {
    if (app_.db().activity.begin() == app_.db().activity.end()) return;
    const db::ActivityStage& row = *app_.db().activity.begin();
    // Marked as the battle would be, so that the box's own roads read it as an activity.
    app_.record().markBattle(BattleKind::activity);
    app_.record().selectActivity(row.code);
    app_.send(msg::EnterStage{StageEntry::activity, row.id}, waitForAck()).onSuccess(*this, [this, &row] {
        after(kBattleSeconds, [this, &row] {
            showWin(app_, {.stage = &row,
                           .activity = true,
                           .stars = {true, true, false},
                           .money = kMoney,
                           .onBack = [&app = app_, &row] { leaveBattle(app, row, 2); }});
        });
    });
}

void ResultPreviewScene::endless() {
    // The fragments that the first wave drops.
    const Database& database = app_.db();
    const db::Wave* first = findNth(database.monsterWave, database.endless->band.front().waves.front());
    showEndlessResult(app_,
                      {.score = 12800, .money = 640, .wave = 9, .seconds = 257, .drops = {{first->debrisCode, 9}}});
}

void ResultPreviewScene::story(int type) {
    // A dialogue with someone speaking, or any run of instant lines.
    for (const db::Story& row : app_.db().storyData) {
        if (static_cast<int>(row.type) != type) continue;
        if (!row.talk.empty() && row.talk.front().portrait.empty()) continue;
        add<Drama>(row, *this).atZ(Drama::kZ);
        return;
    }
}

}  // namespace ms
