// The player's own figures and progress.

#include <algorithm>

#include "app/core/handlers/Handlers.h"
#include "app/db/GunRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Talents.h"
#include "app/rules/Carnival.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"

namespace ms {
namespace {

// Both playerInfo and chapterInfo call this after writing their fields, so the scan works on the
// record as the later of the two leaves it.
void rescanChapters(const PushTarget& to) {
    PublicMethod::checkTask(to.user, to.database, PublicMethod::currentDifficulty(to.user, to.database));
}

/// Every row offers its portrait, so a portrait that several forms share is drawn that much more often.
void createHeadIcon(const PushTarget& to) {
    to.user.headIcon.clear();
    for (const db::GunRes& row : to.database.gunsRes) to.user.headIcon.push_back(row.res);
}

void playerInfo(const PushTarget& to, const msg::PlayerInfo& info) {
    User& user = to.user;
    // The same count leaves the running countdown alone.
    if (user.userID.empty() || user.energy.count != info.wLiveMax) {
        // An empty userID marks a record that no player push has filled yet, so the first push
        // sets the energy even if its count equals the default. The test therefore has to run
        // before userID is assigned below.
        user.energy = {info.wLiveMax, static_cast<double>(info.dwNextSec), to.now};
    }
    user.userID = info.userID;
    user.name = info.sName;
    user.money = info.dwMoney;
    user.diamond = info.RMB;
    // A level below 1 is stored as 1, and the level mission below is given this stored value, not
    // the one sent.
    user.lv = std::max(info.wLv, 1);
    user.vipLv = info.wVipLv;
    user.exp = info.dwExp;
    user.collide = info.collide;
    user.power = info.power;
    user.defense = info.defense;
    user.score = info.score;
    user.pic = info.pic;
    user.pvpNum = info.pvpNum;
    user.dayEnergy = info.dayEnergy;
    user.rechargeDiamond = info.rechargeDiamond;
    user.accumulDay = info.accumulDay;

    // The missions and the carnival are handed the record itself, so these calls must follow the
    // assignments above.
    PublicMethod::updateTask(user, to.database, TaskCode::playerLevel, {.lv = user.lv});
    for (const auto type : {db::CarnivalType::recharge, db::CarnivalType::arenaScore, db::CarnivalType::playerLevel})
        PublicMethod::updateCarnivalTask(user, to.database, to.files, type);
    rescanChapters(to);
    // The portraits come from the content, which this push does not change, so they are gathered
    // once. Until then firstBattle has nothing to draw from.
    if (user.headIcon.empty()) createHeadIcon(to);
}

void gasInfo(const PushTarget& to, const msg::GasInfo& info) {
    // A negative amount is ignored. Unlike playerInfo, this restarts the countdown from now even
    // when the amount is the same.
    if (info.wGasAmount >= 0) to.user.energy = {info.wGasAmount, static_cast<double>(info.lNextSec), to.now};
}

// The records are keyed by taskId; if an id comes twice, the later entry stands.
std::map<int, StageRecord> stageRecords(const std::vector<msg::ChapterInfo::Stage>& stages) {
    std::map<int, StageRecord> records;
    for (const auto& stage : stages)
        records[stage.taskId] = {stage.taskId, stage.starList, stage.sweepCounts, stage.buyCounts, stage.passTimeBox};
    return records;
}

void chapterInfo(const PushTarget& to, const msg::ChapterInfo& info) {
    // Both maps are replaced whole, so a stage that the push leaves out is gone from the record.
    // The scan has to wait until both are in place.
    to.user.task = stageRecords(info.sData);
    to.user.eliteTask = stageRecords(info.sElite);
    rescanChapters(to);
}

void taskInfo(const PushTarget& to, const msg::ResTaskInfo& info) {
    using Change = msg::ResTaskInfo::Change;
    // A replacement is a clearing followed by the same steps as an addition, so a replacement with
    // an empty list leaves no missions.
    if (info.type == Change::replace) to.user.task_info.clear();
    for (const Mission& mission : info.sData) {
        // A mission that the content lacks is skipped whatever the change, removal included.
        if (!to.database.tasks2.contains(mission.id)) continue;
        if (info.type == Change::replace || info.type == Change::add) to.user.task_info.push_back(mission);
        if (info.type == Change::remove) PublicMethod::removeMission(to.user, mission.id);
    }
    // Every list that comes is put in the board's order, so that each reader sees the same; progress counted in
    // between leaves it as it stands.
    to.user.task_info = PublicMethod::sortedMissions(to.database, std::move(to.user.task_info));
}

void activInfo(const PushTarget& to, const msg::ResActivInfo& info) {
    // An activity left out of the push loses its entry, as the whole table is rebuilt.
    to.user.openActivity.clear();
    for (const auto& attempts : info.sData) to.user.openActivity[attempts.activID] = attempts.num;
    to.user.dayDekaronReset = info.dayDekaronReset;
}

void talentInfo(const PushTarget& to, const msg::TalentInfo& info) {
    to.user.talent = info.sData;
    to.user.sumTalent = info.sumNum;
    to.user.currTalent = info.num;
}

// Sets the number that the server gives, not a step up from the old one, and adds the talent if it
// was not held. The unspent points are left alone here: talentPointSpent takes one off at the
// acknowledgement.
void talentLearnt(const PushTarget& to, const msg::AddTalentResult& learnt) {
    Talents& talents = to.user.talent;
    const auto entry = std::ranges::find(talents, learnt.id, &TalentLevel::id);
    if (entry == talents.end()) {
        talents.push_back({learnt.id, learnt.num});
    } else {
        entry->num = learnt.num;
    }
}

void talentPoints(const PushTarget& to, const msg::PlayerLvTalent& points) {
    to.user.sumTalent = points.sumNum;
    to.user.currTalent = points.num;
}

void getPropInfo(const PushTarget& to, const msg::FightPropsInfo& info) {
    User& user = to.user;
    // A kind of prop that is not sent keeps both its counts.
    for (const auto& prop : info.sData) {
        const std::pair counts(prop.havaNum, prop.buyNum);
        if (prop.propType == msg::PropKind::doubleDrop) std::tie(user.doubleNum, user.dayBuyDoubleNum) = counts;
        if (prop.propType == msg::PropKind::revive) std::tie(user.resurgence, user.dayBuyResurgence) = counts;
        // The collide count also comes with playerInfo, so the later of the two pushes stands.
        if (prop.propType == msg::PropKind::ram) std::tie(user.collide, user.dayBuyCollide) = counts;
    }
}

// Entries are merged, not replaced: a function that the push leaves out keeps its state.
void functionInfo(const PushTarget& to, const msg::ReqFunctionInfo& info) {
    for (const auto& function : info.funcOpenList)
        to.user.functionOpen[function.funcType] = {function.openState, function.isEnter};
}

void functionBought(const PushTarget& to, const msg::UseDiamondUnlokcFunctionResult& result) {
    // For a function already recorded, try_emplace leaves the entry alone, so isEnter keeps its
    // value and only the state turns true. A function new to the record starts with isEnter set.
    to.user.functionOpen.try_emplace(result.funcType, FunctionRecord{.isEnter = true}).first->second.state = true;
}

void sideTutorials(const PushTarget& to, const msg::SendProgrssStatusInfo& info) {
    // Clearing first drops each tutorial that the server no longer sends.
    to.user.trigger.clear();
    for (const msg::ProgressStatus& status : info.sData) to.user.trigger[status.statusName] = status.value;
}

void tutorialStep(const PushTarget& to, const msg::NoobProgress& progress) {
    to.user.Newbie_Count = progress.newbieID;
}

void skipPlot(const PushTarget& to, const msg::SkipPlot& setting) {
    // Only the value 1 turns the plot setting on; any other number turns it off.
    to.user.isDrama = setting.dramaComper == 1;
}

void firstBattle(const PushTarget& to, const msg::PassNewscene& progress) {
    User& user = to.user;
    user.initialTask = progress.initialTask == 1;
    // No portrait is drawn while the first battle is still marked, nor before the list is filled,
    // when the range below would run from 1 to 0.
    if (user.initialTask || user.headIcon.empty()) return;
    // The number counts from 1: with 12 portraits the bounds given are 1 and 12.
    user.headNum = to.random.between(1, static_cast<int>(user.headIcon.size()));
}

}  // namespace

void applyPlayerPush(const PushTarget& target, const Message& message) {
    dispatchPush(target, message, playerInfo, gasInfo, chapterInfo, taskInfo, activInfo, talentInfo, talentLearnt,
                 talentPoints, getPropInfo, functionInfo, functionBought, sideTutorials, tutorialStep, skipPlot,
                 firstBattle);
}

}  // namespace ms
