#include "app/scenes/live/LiveMatchScenes.h"

#include "app/battle/stage/PvpStage.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/System.h"
#include "app/pvp/LiveMatch.h"
#include "app/scenes/live/LiveDuel.h"
#include "app/scenes/pvp/DuelRoute.h"
#include "app/scenes/pvp/PvpStageScene.h"

namespace ms {
namespace {

/// The gold of both players for this side's result, from the arena's row.
std::pair<int, int> goldOf(const db::ByOutcome& gold, DuelResult result) {
    switch (result) {
        case DuelResult::win: return {gold.win, gold.loss};
        case DuelResult::loss: return {gold.loss, gold.win};
        case DuelResult::draw: break;
    }
    return {gold.draw, gold.draw};
}

/// The arena that the relay named, or the first when this client lacks it, as the fight itself picks it.
const db::Arena& arenaOf(MyApp& app) {
    const auto& arenas = app.db().pvpArena;
    const db::Arena* named = arenas.find(app.user().pvpname);
    return named ? *named : *arenas.begin();
}

/// The host reports through the relay, which settles both sides; each hears of it on its logic link. The host's own
/// view of the fight may decide it before this side's does, so the settlement is heard from the start of the fight
/// and kept until this side has reported too.
class LiveRoute final : public DuelRoute {
public:
    void watch(PvpStageScene& scene) {
        scene.app().listen<msg::OperateResult>(scene, [this, &scene](const msg::OperateResult& answer) {
            if (answer.wMsgID != MsgID::FIGHTEND_NOTICE || accepted_) return;
            accepted_ = answer.byType == msg::OperateResult::kSuccess;
            if (reported_) settle(scene);
        });
    }

    void report(PvpStageScene& scene, DuelResult result) override {
        reported_ = result;
        MyApp& app = scene.app();
        const auto [gold, gold2] = goldOf(arenaOf(app).rewardGold, result);
        if (LiveMatch* match = LiveMatch::of(app)) match->controller().reportResult(gold, gold2);
        // The links stay open until the settlement comes, however late.
        if (accepted_) settle(scene);
    }

    void back(PvpStageScene& scene) override { arena_->back(scene); }

private:
    void settle(PvpStageScene& scene) {
        if (std::exchange(done_, true)) return;
        MyApp& app = scene.app();
        LiveMatch::end(app);
        // A refused result leaves the ended battlefield as it stands.
        if (!*accepted_) return;
        // The settlement of a live match names no gold: the popup shows 0.
        scene.settle(*reported_, 0, 0);
    }

    std::unique_ptr<DuelRoute> arena_ = arenaRoute();
    std::optional<DuelResult> reported_;
    /// Whether the server took the result, once it has answered.
    std::optional<bool> accepted_;
    bool done_ = false;
};

std::unique_ptr<GameScene> liveOrArena(MyApp& app) {
    LiveMatch* match = LiveMatch::of(app);
    if (!match) return std::make_unique<PvpStageScene>(app);

    auto route = std::make_unique<LiveRoute>();
    LiveRoute& live = *route;
    auto scene = std::make_unique<PvpStageScene>(app, DuelMode::arena, std::move(route));
    live.watch(*scene);
    auto duel = std::make_unique<LiveDuel>(*scene, *match);
    match->attachFight(*scene, *duel);
    scene->setOpponent(std::move(duel));
    match->controller().setPvpPlayeStart();
    if (app.record().takeBrokenLink()) {
        // The link broke while this side was loading.
        scene->after(0, [fight = scene.get()] { fight->decide(DuelResult::draw); });
    }
    return scene;
}

}  // namespace

void addLiveMatch(SceneRegistry& scenes) {
    scenes.startLiveMatch = LiveMatch::begin;
    scenes.factories[PvpStageScene::kName] = liveOrArena;
}

}  // namespace ms
