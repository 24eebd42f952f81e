// Entering a stage, reporting how it went, and opening the result chests that a win brings.

#include "app/db/StageRows.h"
#include "app/net/messages/Results.h"
#include "app/rules/Drops.h"
#include "app/rules/Earnings.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/StageNavigation.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"
#include "server/StatePushes.h"

namespace ms::server {
namespace {

constexpr int kStarFlags = 3;
/// The scripted first battle has no entry to time it from; it is over well within this.
constexpr double kFirstBattleSeconds = 600;
constexpr auto kOverclaimed = "战斗结果与关卡不符";
/// The server's clock runs from the entry's answer to the report's arrival, so a battle lasts no longer on the
/// client; this only absorbs the clock's own steps.
constexpr double kClockSlack = 1;

/// The battle that the player has paid for and not yet reported, and the chests of the last win.
struct BattleState {
    static constexpr auto kName = "battle";
    /// The stage or activity stage entered; 0 when none is open.
    int stage = 0;
    StageEntry kind = StageEntry::campaign;
    /// When it was entered: what a fight can earn grows with its length.
    double enteredAt = 0;
    bool firstBattleReported = false;
    /// What each chest of the last win holds; empty once the next battle is entered.
    std::vector<std::vector<GoodsCount>> chests;
    int opened = 0;
    std::vector<int> openedChests;
    /// The stage whose prices the chests have.
    int chestStage = 0;
    bool activityChests = false;
    MS_FIELDS(stage, kind, enteredAt, firstBattleReported, chests, opened, openedChests, chestStage, activityChests)
};

const db::Stage& stageOf(const Request& request, int id) {
    return found(request.db().taskInfo.findById(id), FailType::SYSTEM_ERROR, "没有这一关");
}

std::map<int, StageRecord>& recordsOf(User& user, const db::Stage& stage) {
    return stage.type == db::StageType::elite ? user.eliteTask : user.task;
}

// Entry

void enterCampaign(Request& request, const db::Stage& stage) {
    User& user = request.user();
    // The records of the stages that have opened are made as the client makes them.
    PublicMethod::checkTask(user, request.db(),
                            stage.type == db::StageType::elite ? Difficulty::elite : Difficulty::normal);
    const auto& records = recordsOf(user, stage);
    const auto record = records.find(stage.id);
    require(record != records.end(), "这一关尚未开启");
    if (stage.type == db::StageType::elite && stage.number) {
        require(record->second.sweepCounts < *stage.number, "今日挑战次数已用完");
    }
    require(user.lv >= stage.playerLv, "等级不足");
    request.pay(Reward::energy(stage.consume));
}

void enterActivity(Request& request, int activityId) {
    const db::ActivityStage& stage =
        found(request.db().activity.findById(activityId), FailType::SYSTEM_ERROR, "没有这一关");
    const std::optional<int> series = PublicMethod::getTaskId(request.db(), stage.code);
    require(series.has_value(), FailType::SYSTEM_ERROR);
    require(request.user().openActivity[*series] > 0, "次数已用完");
    if (stage.passId) require(PublicMethod::clearance(request.user(), *stage.passId), "这一关尚未开启");
    request.pay(Reward::energy(found(request.db().sumActivity.findById(*series), FailType::SYSTEM_ERROR).consume));
}

void payEntry(Request& request, const msg::EnterStage& order) {
    switch (order.wType) {
        case StageEntry::campaign: enterCampaign(request, stageOf(request, order.dwMissionID)); break;
        case StageEntry::activity: enterActivity(request, order.dwMissionID); break;
        default: refuse(FailType::SYSTEM_ERROR);
    }
}

/// The screen reads the energy before the cost, refused or not, to offer a refill when it falls short.
void enterStage(Request& request, const msg::EnterStage& order) {
    const msg::GasInfo before = gasInfo(request.user());
    try {
        payEntry(request, order);
    } catch (Refusal& refusal) {
        refusal.lead(before);
        throw;
    }
    auto& battle = request.state<BattleState>();
    battle = BattleState{.stage = order.dwMissionID,
                         .kind = order.wType,
                         .enteredAt = request.now(),
                         .firstBattleReported = battle.firstBattleReported};
    request.replyFirst(before);
}

// The report

/// How long the battle that is being reported lasted, and whether its drops were doubled.
struct Closed {
    double seconds = 0;
    bool doubled = false;
    /// The scripted first battle has no entry, and so no time to hold its report to.
    bool timed = true;
};

/// Takes the open battle of that stage; a report without one, for another stage, or a second one, is refused. The
/// scripted first battle is played without an entry, and reported once.
Closed closeBattle(Request& request, int stageId, StageEntry kind) {
    auto& battle = request.state<BattleState>();
    if (stageId == kFirstBattleStage && kind == StageEntry::campaign) {
        require(!battle.firstBattleReported, "这场战斗已经结算过了");
        battle.firstBattleReported = true;
        return {kFirstBattleSeconds, false, false};
    }
    require(battle.stage == stageId && battle.kind == kind, "这场战斗已经结算过了");
    battle.stage = 0;
    // Activities offer no double drop.
    const bool doubled = kind == StageEntry::campaign && request.state<DoubleDrops>().spendOn(battle.enteredAt);
    return {request.now() - battle.enteredAt, doubled};
}

/// Refuses gold beyond what the stage's monsters, the rush and the bonuses could have paid in that time.
void requireEarnable(Request& request, const db::StageBase& stage, bool activity, int stars, int gold,
                     const Closed& battle) {
    require(
        gold <= mostReportedGold(request.db(), request.user(), stage, activity, stars, battle.seconds, battle.doubled),
        FailType::SYSTEM_ERROR, kOverclaimed);
}

/// A win comes no sooner than the stage's waves allow. A sweep of a three-starred stage is booked at its entry.
bool inTime(Request& request, const db::StageBase& stage, const Closed& battle) {
    return !battle.timed || stageClock(request.db(), stage).quickestWin <= battle.seconds + kClockSlack;
}

void requireInTime(Request& request, const db::StageBase& stage, const Closed& battle) {
    require(inTime(request, stage, battle), FailType::SYSTEM_ERROR, kOverclaimed);
}

bool sweeps(const User& user, const db::Stage& stage, int stars) {
    if (stars != kStarFlags) return false;
    const auto& records = stage.type == db::StageType::elite ? user.eliteTask : user.task;
    const auto record = records.find(stage.id);
    return record != records.end() && record->second.starNum() == kStarFlags;
}

/// The briefing counts every sweep it is told of as an elite clear too, on top of the clear that the box counts.
void countSweep(User& user, const Database& database) {
    PublicMethod::updateTask(user, database, TaskCode::eliteWon, {.num = 1});
}

std::array<bool, kStarFlags> starFlags(const std::vector<int>& reported) {
    require(reported.size() <= kStarFlags, FailType::SYSTEM_ERROR);
    std::array<bool, kStarFlags> flags{};
    for (std::size_t i = 0; i < reported.size(); ++i) flags[i] = reported[i] == 1;
    return flags;
}

/// Keeps the best result, and counts the attempt.
void bookStars(User& user, const Database& database, const db::Stage& stage, std::array<bool, kStarFlags> stars) {
    if (stage.type == db::StageType::firstBattle) return;
    StageRecord& record = recordsOf(user, stage)[stage.id];
    record.id = stage.id;
    const int before = record.starNum();
    const int now = static_cast<int>(std::ranges::count(stars, true));
    if (now >= before) record.star = stars;
    ++record.sweepCounts;
    // The client counts its missions by itself, from the same rule.
    PublicMethod::countStageWins(user, database, stage, 1, std::max(0, now - before));
    PublicMethod::checkTask(user, database,
                            stage.type == db::StageType::elite ? Difficulty::elite : Difficulty::normal);
}

/// A timed chest is won as the wave after its own comes on, within its time: neither can be sooner than the script
/// lets that wave come.
void requireChestInTime(const User& user, const Database& database, const db::TimedChest& chest,
                        const StageClock& clock, const Closed& battle) {
    const double reached = clock.reaching(chest.wave + 1);
    const double allowed = chest.seconds + PublicMethod::timedChestExtraSeconds(user, database);
    require(reached <= allowed + kClockSlack && (!battle.timed || reached <= battle.seconds + kClockSlack),
            FailType::SYSTEM_ERROR, kOverclaimed);
}

/// The diamonds of the timed chests that this battle won for the first time.
int bookTimedChests(User& user, const Database& database, const db::Stage& stage, const std::vector<int>& reported,
                    const Closed& battle) {
    if (stage.type == db::StageType::firstBattle || stage.limitDrop.empty()) return 0;
    StageRecord& record = recordsOf(user, stage)[stage.id];
    record.id = stage.id;
    record.passTimeBox.resize(stage.limitDrop.size(), 0);
    const StageClock clock = stageClock(database, stage);
    int diamonds = 0;
    for (std::size_t i = 0; i < stage.limitDrop.size() && i < reported.size(); ++i) {
        if (reported[i] != 1 || record.passTimeBox[i] == 1) continue;
        requireChestInTime(user, database, stage.limitDrop[i], clock, battle);
        record.passTimeBox[i] = 1;
        diamonds += stage.limitDrop[i].diamonds;
    }
    return PublicMethod::timedChestDiamonds(user, database, diamonds).total;
}

/// Rolls what the result chests hold, one per star, for `OPEN_BOX_INFO` to pay out.
void fillChests(Request& request, const db::StageBase& stage, int stars, bool activity) {
    auto& battle = request.state<BattleState>();
    battle.chests.clear();
    battle.opened = 0;
    battle.openedChests.clear();
    battle.chestStage = stage.id;
    battle.activityChests = activity;
    for (int chest = 0; chest < stars && chest < std::ssize(stage.drop); ++chest) {
        std::vector<GoodsCount> goods;
        for (const Reward& reward : PublicMethod::rollDrops(request.db(), stage.drop[chest], request.random())) {
            goods.push_back(PublicMethod::goodsOf(request.db(), reward));
        }
        battle.chests.push_back(std::move(goods));
    }
}

/// More clears of a three-starred stage, as many as the energy pays for and the day's attempts allow. Each pays
/// the three-star gold, the experience and what the free chest holds; the server tells them all at once.
void sweepRepeatedly(Request& request, const db::Stage& stage) {
    constexpr int kMostCampaignSweeps = 10;
    User& user = request.user();
    const Database& database = request.db();
    StageRecord& record = recordsOf(user, stage)[stage.id];
    require(record.starNum() == kStarFlags, "三星通关后才能扫荡");
    // The entry has paid for the first clear; a stage that costs nothing is swept once.
    const int affordable = stage.consume > 0 ? cappedSum(1, user.energy.count / stage.consume) : 1;
    const int allowed = stage.number ? *stage.number - record.sweepCounts : kMostCampaignSweeps;
    const int clears = std::max(1, std::min(affordable, allowed));
    const std::vector<EquipItem> itemsBefore = user.gunEquip;
    std::vector<Reward> goods;
    for (int clear = 0; clear < clears; ++clear) {
        if (clear > 0) request.pay(Reward::energy(stage.consume));
        request.grant(Reward::gold(PublicMethod::starGold(user, database, stage, kStarFlags).total));
        PublicMethod::grantBattleExp(user, database, stage.victoryPlayerExp, stage.victoryGunsExp);
        if (stage.drop.empty()) continue;
        for (const Reward& reward : PublicMethod::rollDrops(database, stage.drop.front(), request.random())) {
            request.grant(reward);
            if (reward.kind != RewardKind::equipment) PublicMethod::addReward(goods, reward);
        }
    }
    record.sweepCounts += clears;
    PublicMethod::countStageWins(user, database, stage, clears, 0);
    countSweep(user, database);
    request.state<BattleState>().chests.clear();

    msg::SweepChapterResult result;
    for (const Reward& reward : goods) result.item.push_back(PublicMethod::goodsOf(database, reward));
    for (const EquipItem& item : user.gunEquip) {
        if (std::ranges::find(itemsBefore, item.index, &EquipItem::index) == itemsBefore.end()) {
            result.equip.push_back(
                {item.equipId, item.index, item.equipLv, item.currExp, item.intensifyLv, item.intensifyExp});
        }
    }
    request.reply(result);
}

void fightFinish(Request& request, const msg::FightFinish& report) {
    const db::Stage& stage = stageOf(request, report.dwMission);
    const Closed battle = closeBattle(request, stage.id, StageEntry::campaign);
    require(report.dwGetMoney >= 0 && report.dwScore >= 0 && report.dwScore <= kStarFlags, FailType::SYSTEM_ERROR);
    const auto stars = starFlags(report.stars);
    require(std::ranges::count(stars, true) == report.dwScore, FailType::SYSTEM_ERROR);
    // A sweep is paid by the server's own rule, whatever the report says.
    if (report.sweepType == msg::FightFinish::Sweep::repeated) return sweepRepeatedly(request, stage);
    requireEarnable(request, stage, false, report.dwScore, report.dwGetMoney, battle);
    User& user = request.user();
    const Database& database = request.db();
    const bool won = report.dwScore > 0;
    // No battle is won sooner than its script allows: a three-starred stage reported sooner was swept.
    const bool swept = won && sweeps(user, stage, report.dwScore) && !inTime(request, stage, battle);
    if (won && !sweeps(user, stage, report.dwScore)) requireInTime(request, stage, battle);

    // The report carries the star gold without the talent's and the VIP's share.
    const int starBonus = won ? PublicMethod::starGold(user, database, stage, report.dwScore).total -
                                    PublicMethod::baseStarGold(stage, report.dwScore)
                              : 0;
    request.grant(Reward::gold(cappedSum(report.dwGetMoney, starBonus)));
    request.grant(Reward::diamond(bookTimedChests(user, database, stage, report.passTimeBox, battle)));
    PublicMethod::grantBattleExp(user, database, won ? stage.victoryPlayerExp : stage.losePlayerExp,
                                 won ? stage.victoryGunsExp : stage.loseGunsExp);
    if (!won) return;
    bookStars(user, database, stage, stars);
    if (swept) countSweep(user, database);
    fillChests(request, stage, report.dwScore, false);
}

void activFinish(Request& request, const msg::ActivFinish& report) {
    const db::ActivityStage& stage =
        found(request.db().activity.findById(report.activId), FailType::SYSTEM_ERROR, "没有这一关");
    const Closed battle = closeBattle(request, stage.id, StageEntry::activity);
    require(report.dwGetMoney >= 0 && report.dwScore >= 0 && report.dwScore <= kStarFlags, FailType::SYSTEM_ERROR);
    const bool won = report.isWin == 1 && report.dwScore > 0;
    requireEarnable(request, stage, true, won ? report.dwScore : 0, report.dwGetMoney, battle);
    if (won) requireInTime(request, stage, battle);
    User& user = request.user();
    request.grant(Reward::gold(report.dwGetMoney));
    PublicMethod::grantBattleExp(user, request.db(), won ? stage.victoryPlayerExp : stage.losePlayerExp,
                                 won ? stage.victoryGunsExp : stage.loseGunsExp);
    if (!won) return;
    PublicMethod::updateTask(user, request.db(), TaskCode::activityWon);
    // The client lowers its count of attempts by itself.
    if (const auto series = PublicMethod::getTaskId(request.db(), stage.code)) {
        request.quietly([&](User& user) { --user.openActivity[*series]; });
    }
    fillChests(request, stage, report.dwScore, true);
}

// The chests

const db::StageBase& chestStageOf(const Request& request, const BattleState& battle) {
    const db::StageBase* stage =
        battle.activityChests ? static_cast<const db::StageBase*>(request.db().activity.findById(battle.chestStage))
                              : request.db().taskInfo.findById(battle.chestStage);
    return found(stage, FailType::SYSTEM_ERROR);
}

void openChest(Request& request, int chest) {
    auto& battle = request.state<BattleState>();
    require(chest >= 0 && chest < std::ssize(battle.chests), "没有这个宝箱");
    require(std::ranges::find(battle.openedChests, chest) == battle.openedChests.end(), "宝箱已经打开了");
    const db::StageBase& stage = chestStageOf(request, battle);
    request.pay(Reward::diamond(
        PublicMethod::chestPrice(request.user(), request.db(), stage, battle.activityChests, battle.opened)));
    for (const GoodsCount& goods : battle.chests[chest]) {
        if (const auto reward = PublicMethod::rewardOfGoods(request.db(), goods)) request.grant(*reward);
    }
    ++battle.opened;
    battle.openedChests.push_back(chest);
    request.reply(msg::BoxInfo{{chest, battle.chests[chest]}});
}

void openBoxInfo(Request& request, const msg::OpenBoxInfo& order) {
    withParam(order.id, [&] { openChest(request, order.id); });
    request.acknowledge(order.id);
}

const Registration registration("battles", [](Hooks& hooks) {
    hooks.on(enterStage);
    hooks.on(fightFinish);
    hooks.on(activFinish);
    hooks.on(openBoxInfo);
});

}  // namespace
}  // namespace ms::server
