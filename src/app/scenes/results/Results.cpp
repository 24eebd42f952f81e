#include "app/scenes/results/Results.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/System.h"
#include "app/rules/Earnings.h"
#include "app/rules/Inventory.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/loading/LoadingToScene.h"
#include "app/scenes/results/EndlessResultPanel.h"
#include "app/scenes/results/LoseBox.h"
#include "app/scenes/results/WinBox.h"

namespace ms {
namespace {

constexpr double kHintDelay = 0.3;

/// Advice after a battle, with the way to where it leads.
class BattleHintPanel : public NodeOf<BattleHintPanel, Panel> {
public:
    BattleHintPanel(MyApp& app, const db::BattleHint& hint) {
        setName("battleHint");
        add<Board>(PanelStyle::night, 535, 250);
        add<Label>(hint.content, style::body.sized(26).aligned(Align::center)).at(0, 30);
        // Advice that names a screen the game does not have leads to the city.
        const bool known = app.scenes().factories.contains(hint.scene);
        add<Button>("data/common/ok1.png").named("ok").at(0, -70).onTap([&app, scene = hint.scene, known] {
            app.enterScene<LoadingToScene>(known ? scene : "MainScene");
        });
    }
};

void showBox(MyApp& app, std::unique_ptr<Node> box) {
    app.scene().adopt(std::move(box)).atZ(kResultBoxZ);
}

}  // namespace

void showWin(MyApp& app, BattleResult result) {
    // Whatever the battle was played on, the result belongs to the player's own record.
    app.record().recoverUser();
    showBox(app, std::make_unique<WinBox>(app, std::move(result)));
}

void showLose(MyApp& app, BattleResult result) {
    app.record().recoverUser();
    showBox(app, std::make_unique<LoseBox>(app, std::move(result)));
}

void showSweep(MyApp& app, const db::Stage& stage, bool repeated, std::vector<std::vector<Reward>> chests,
               std::function<void()> onBooked) {
    BattleResult result{.stage = &stage, .stars = {true, true, true}, .chests = std::move(chests)};
    showBox(app,
            std::make_unique<WinBox>(app, std::move(result),
                                     WinBoxMode{.sweep = true, .repeated = repeated, .onBooked = std::move(onBooked)}));
}

void showEndlessResult(MyApp& app, EndlessResult result) {
    app.record().recoverUser();
    const User& user = app.user();
    const Database& database = app.db();
    msg::EndlessFinish report{.score = result.score, .waveNum = result.wave, .money = result.money};
    // The record takes the fragments reported here when the server answers (the application's handlers).
    for (const db::ItemCount& drop : result.drops) {
        if (const db::Material* row = database.material.find(drop.code))
            report.item.push_back({row->id, PublicMethod::endlessFragments(user, database, drop.count).total});
    }
    // The run counts for the missions as its report leaves; one given up does not count for the carnival.
    app.record().countEndlessRun(result.score, result.wave);
    if (!result.quit) app.updateCarnivalTask(db::CarnivalType::endlessWave, result.wave);
    Node& scene = app.scene();
    auto back = std::make_shared<msg::EndlessFinishBack>();
    auto board = std::make_shared<std::vector<EndlessEntry>>(user.friendInfo);
    const int formerPlace = user.ranking;
    // Nothing but the answers ends the wait: one that comes late still brings the panel.
    app.send(report, waitFor<msg::EndlessFinishBack>())
        .onReply<msg::EndlessFinishBack>(scene, [back](const msg::EndlessFinishBack& reply) { *back = reply; })
        .onSuccess(scene, [&app, result, back, board, formerPlace] {
            showBox(app, std::make_unique<EndlessResultPanel>(app, result, *back, *board, formerPlace));
        });
    // A refusal with the server's own words waits until the player has read them (see StageScene).
    app.listen<msg::OperateResult>(scene, [&app](const msg::OperateResult& refusal) {
        if (refusal.wMsgID == MsgID::ENDLESS_FINISH && !refusal.succeeded() && refusal.resMst.msg.empty())
            leaveEndless(app);
    });
}

void leaveBattle(MyApp& app, const db::StageBase& stage, int stars) {
    const auto* hints = stage.index ? app.db().notice.find(fmt::format("task{}_{}", *stage.index, stars)) : nullptr;
    if (!hints || hints->empty()) return app.enterScene(LoadingToScene::kName);
    const db::BattleHint hint = app.random().pick(*hints);
    app.scene().after(kHintDelay, [&app, hint] { app.show<BattleHintPanel>(app, hint); });
}

void requestFreeStations(MyApp& app) {
    for (const Station station : PublicMethod::freeStations(app.user(), app.db())) {
        app.send(msg::ReqPosInfo{app.user().currBase, static_cast<int>(station)});
    }
}

}  // namespace ms
