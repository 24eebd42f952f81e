// The expedition: a chain of stages, each held by another player's lineup that is picked for the player's power.
// A beaten guard leaves a chest, and opening it stands the next guard. The chain starts again each day, and a few
// times a day on request.

#include <algorithm>
#include <ranges>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Drops.h"
#include "app/rules/Expedition.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Snapshots.h"
#include "engine/base/OneBased.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"
#include "server/features/Unarmed.h"

namespace ms::server {
namespace {

/// The first guard is this share of the player's power, the last this share; the stages' bands set the steps between.
constexpr double kEasiestShare = 0.6;
constexpr double kHardestShare = 1.2;
constexpr int kWin = 1;
/// The server's clock runs from the fight's answer to the report's arrival, so a fight lasts no longer on the client;
/// this only absorbs the clock's own steps.
constexpr double kClockSlack = 1;

struct ExpeditionRun {
    static constexpr auto kName = "expedition";
    int battleIndex = 1;
    int isBattlePassed = 0;
    int isOpenBox = 0;
    int recoverTimes = 0;
    std::vector<std::string> guards;  ///< A player id for each stage.
    bool fighting = false;            ///< A fight has been entered and not yet reported.
    double enteredAt = 0;             ///< When that fight began.
    double soonestSinking = 0;        ///< Seconds: the least that sinking the guard's ship can have taken.
    MS_FIELDS(battleIndex, isBattlePassed, isOpenBox, recoverTimes, guards, fighting, enteredAt, soonestSinking)
};

double bandMiddle(const db::CrusadeStage& stage) {
    return (stage.fightingRange.low + stage.fightingRange.high) / 2.0;
}

/// The power that each stage's guard should come near.
std::vector<double> targetPowers(const Database& database, int power) {
    if (!database.crusade || database.crusade->crusade01.empty()) return {};
    const auto& stages = database.crusade->crusade01;
    const auto [lowest, highest] = std::ranges::minmax(stages | std::views::transform(bandMiddle));
    std::vector<double> targets;
    for (const db::CrusadeStage& stage : stages) {
        const double along = highest > lowest ? (bandMiddle(stage) - lowest) / (highest - lowest) : 0;
        targets.push_back(power * (kEasiestShare + (kHardestShare - kEasiestShare) * along));
    }
    return targets;
}

bool canGuard(const Player& player, const std::string& challenger) {
    return player.id() != challenger && player.user.teams[Seat::mainGeneral] != 0;
}

/// A different player for each stage, each the nearest in power to its stage's aim.
std::vector<std::string> pickGuards(Request& request) {
    std::vector<const Player*> free;
    for (const Player* player : request.everyone()) {
        if (canGuard(*player, request.player().id())) free.push_back(player);
    }
    std::vector<std::string> guards;
    for (const double target : targetPowers(request.db(), std::max(request.user().power, 1))) {
        if (free.empty()) break;
        const auto nearest = std::ranges::min_element(
            free, {}, [target](const Player* player) { return std::abs(player->user.power - target); });
        guards.push_back((*nearest)->id());
        free.erase(nearest);
    }
    return guards;
}

void startRun(Request& request) {
    auto& run = request.state<ExpeditionRun>();
    run.battleIndex = 1;
    run.isBattlePassed = 0;
    run.isOpenBox = 0;
    run.fighting = false;
    run.guards = pickGuards(request);
}

const Player* guardOf(Request& request, const ExpeditionRun& run) {
    const std::string* id = findNth(run.guards, run.battleIndex);
    return id ? request.findPlayer(*id) : nullptr;
}

/// The general whose portrait stands for a lineup: the main general, who sits first, else the first seated.
int faceOf(const std::vector<TeamMember>& lineup) {
    const auto seated = std::ranges::find_if(lineup, [](const TeamMember& member) { return member.heroId != 0; });
    return seated == lineup.end() ? 0 : seated->heroId;
}

ExpeditionState recordOf(Request& request) {
    const auto& run = request.state<ExpeditionRun>();
    const int allowed = PublicMethod::crusadeResetsPerDay(request.db(), request.user().vipLv);
    ExpeditionState record{.battleIndex = run.battleIndex,
                           .isBattlePassed = run.isBattlePassed,
                           .isOpenBox = run.isOpenBox,
                           .surpluseRecoverTimes = std::max(0, allowed - run.recoverTimes),
                           .recoverTimes = run.recoverTimes};
    if (const Player* guard = guardOf(request, run)) {
        std::vector<TeamMember> lineup = PublicMethod::teamMembersOf(guard->user, request.db());
        record.guardsRoleId = faceOf(lineup);
        record.power = guard->user.power;
        record.playerData = std::move(lineup);
    }
    return record;
}

void requireOpen(Request& request) {
    require(PublicMethod::isAvailable(request.user(), request.db(), Feature::expedition), "北伐中原尚未开启");
    require(PublicMethod::crusadeStageCount(request.db()) > 0, FailType::SYSTEM_ERROR);
}

void enterMap(Request& request, const msg::EntryWarMapSceneMessage&) {
    requireOpen(request);
    if (request.state<ExpeditionRun>().guards.empty()) startRun(request);
    request.reply(msg::EntryWarMapSceneRespMessage{recordOf(request)});
}

void enterFight(Request& request, const msg::EntryWarBattleMessage& order) {
    requireOpen(request);
    auto& run = request.state<ExpeditionRun>();
    require(order.battleIndex == run.battleIndex && run.isBattlePassed == 0, "这一关的守将已被击败");
    const Player* guard = guardOf(request, run);
    require(guard != nullptr, "这一关没有守将");
    const db::CrusadeStage& stage =
        found(PublicMethod::crusadeStage(request.db(), run.battleIndex), FailType::SYSTEM_ERROR);
    msg::PlayerSnapshot snapshot = PublicMethod::snapshotOf(guard->user, request.db());
    run.fighting = true;
    run.enteredAt = request.now();
    const Loadout defender =
        PublicMethod::facedBy(request.user(), request.db(), PublicMethod::opponentOf(request.db(), snapshot).loadout);
    run.soonestSinking = quickestSinking(request.db(), PublicMethod::makeLoadout(request.user()), defender, stage);
    request.reply(msg::EntryWarBattleRespMessage{std::move(snapshot)});
}

/// A guard who holds out to the end of the clock wins: a win sinks his ship, which takes its time.
void requireSunk(Request& request, const ExpeditionRun& run) {
    const db::CrusadeStage& stage =
        found(PublicMethod::crusadeStage(request.db(), run.battleIndex), FailType::SYSTEM_ERROR);
    const double lasted = request.now() - run.enteredAt + kClockSlack;
    require(run.soonestSinking <= stage.time + kClockSlack && lasted >= run.soonestSinking, "战斗结果与对手不符");
}

void reportFight(Request& request, const msg::WarBattleResultMessage& report) {
    auto& run = request.state<ExpeditionRun>();
    require(run.fighting && report.index == run.battleIndex, "这场战斗已经结算过了");
    run.fighting = false;
    if (report.fightResult == kWin) requireSunk(request, run);
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::duelFought);
    if (report.fightResult == kWin) {
        run.isBattlePassed = 1;
        run.isOpenBox = 0;
    }
}

std::vector<Reward> chestOf(Request& request, const db::CrusadeStage& stage) {
    std::vector<Reward> rewards;
    if (const db::Material* piece = request.db().material.findById(stage.pieceId)) {
        PublicMethod::addReward(rewards, Reward::material(piece->code, stage.pieceCount));
    }
    for (const Reward& drop : PublicMethod::rollDrops(request.db(), stage.reward, request.random())) {
        PublicMethod::addReward(rewards, drop);
    }
    // Gold and diamonds first, as the popup shows them.
    std::ranges::stable_sort(rewards, {}, [](const Reward& reward) { return reward.isItem(); });
    rewards.resize(std::min<std::size_t>(rewards.size(), PublicMethod::kMostChestItems));
    return rewards;
}

void openChest(Request& request, const msg::OpenBoxMessage& order) {
    auto& run = request.state<ExpeditionRun>();
    require(order.boxIndex == run.battleIndex && run.isBattlePassed == 1 && run.isOpenBox == 0, "宝箱已经打开过了");
    const db::CrusadeStage& stage =
        found(PublicMethod::crusadeStage(request.db(), run.battleIndex), FailType::SYSTEM_ERROR);
    const std::vector<Reward> rewards = chestOf(request, stage);
    request.requireRoom(rewards);
    request.grant(rewards);
    run.isOpenBox = 1;
    // After the last chest the chain stays finished until it is reset.
    if (run.battleIndex < PublicMethod::crusadeStageCount(request.db())) {
        ++run.battleIndex;
        run.isBattlePassed = 0;
        run.isOpenBox = 0;
    }
    request.reply(msg::OpenBoxRespMessage{PublicMethod::chestItemsOf(rewards), recordOf(request)});
}

void resetChain(Request& request, const msg::ResetWarsMessage&) {
    requireOpen(request);
    const int allowed = PublicMethod::crusadeResetsPerDay(request.db(), request.user().vipLv);
    auto& run = request.state<ExpeditionRun>();
    require(run.recoverTimes < allowed, "已无重置次数，请明日再来");
    ++run.recoverTimes;
    startRun(request);
    request.reply(msg::ResetWarsRespMessage{recordOf(request)});
}

/// A new day brings a new chain, and the day's resets.
void newDay(Request& request) {
    if (request.player().isBot() || request.state<ExpeditionRun>().guards.empty()) return;
    request.state<ExpeditionRun>().recoverTimes = 0;
    startRun(request);
}

/// expedition STAGE [BEATEN]: makes that stage current, its guard beaten when BEATEN is 1.
void setStage(Request& request, Arguments& arguments) {
    const int stage = arguments.number(1, std::max(1, PublicMethod::crusadeStageCount(request.db())));
    const int beaten = arguments.numberOr(0, 0, 1);
    auto& run = request.state<ExpeditionRun>();
    if (run.guards.empty()) startRun(request);
    run.battleIndex = stage;
    run.isBattlePassed = beaten;
    run.isOpenBox = 0;
    run.fighting = false;
}

/// expedition-unarmed: empties the ship of the current stage's guard, so that a fight against him is soon won.
void unarmGuard(Request& request, Arguments&) {
    const auto& run = request.state<ExpeditionRun>();
    const std::string* id = findNth(run.guards, run.battleIndex);
    require(id != nullptr, "这一关没有守将");
    unarm(request.editPlayer(*id).user);
}

const Registration registration("expedition", [](Hooks& hooks) {
    hooks.on(enterMap);
    hooks.on(enterFight);
    hooks.on(reportFight);
    hooks.on(openChest);
    hooks.on(resetChain);
    hooks.onNewDay(newDay);
    hooks.command("expedition STAGE [BEATEN]", setStage);
    hooks.command("expedition-unarmed", unarmGuard);
});

}  // namespace
}  // namespace ms::server
