// The mission board: the day's missions, handed out afresh each day, and the story chains, each of which offers its
// next mission once the one before is claimed. Progress is counted where the deeds are done, by the shared rules.

#include <set>

#include "app/db/ItemRows.h"
#include "app/db/ServerRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/Bag.h"
#include "app/rules/Drops.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/PlayerLevels.h"
#include "app/rules/StageNavigation.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

/// The daily mission that the day's first visit completes.
constexpr int kDailyVisit = 19;

struct MissionState {
    static constexpr auto kName = "missions";

    std::set<int> claimedStory;
    MS_FIELDS(claimedStory)
};

bool isHeld(const User& user, int id) {
    return std::ranges::find(user.task_info, id, &Mission::id) != user.task_info.end();
}

int partLevel(const User& user, PartKind part) {
    return user.base()[part].lv;
}

/// A mission waits for the level whose step its experience fits, so that one claim never lifts several levels.
int opensAt(const Database& database, const db::Mission& row) {
    return PublicMethod::firstLevelFittingOneStep(database, row.playerExp);
}

/// Whether the stage that a mission names has been cleared already.
int clearedSoFar(const User& user, const Database& database, const db::Mission& row) {
    const db::Stage* stage = database.taskInfo.find(row.tableCode);
    if (!stage) return 0;
    const auto& records = stage->type == db::StageType::elite ? user.eliteTask : user.task;
    const auto record = records.find(stage->id);
    return record != records.end() && record->second.cleared() ? 1 : 0;
}

/// A story mission about what the player has rather than what he does next starts from what he has already reached:
/// one handed out after its level was passed, or its stage cleared, could otherwise never be done.
int progressSoFar(const User& user, const Database& database, const db::Mission& row) {
    const int wanted = row.typeNum.value_or(0);
    const auto reached = [wanted](int value) { return value >= wanted ? 1 : 0; };
    switch (static_cast<TaskCode>(row.type)) {
        case TaskCode::generalGained: return static_cast<int>(user.heros.size());
        case TaskCode::generalOfStar: {
            int best = 0;
            for (const auto& [index, hero] : user.heros) best = std::max(best, hero.star);
            return reached(best);
        }
        case TaskCode::itemOfStar: {
            int best = 0;
            for (const EquipItem& item : user.gunEquip) {
                if (const db::Equip* equip = database.equip.findById(item.equipId)) best = std::max(best, equip->star);
            }
            return reached(best);
        }
        case TaskCode::controlLevel: return reached(partLevel(user, PartKind::control));
        case TaskCode::hullLevel: return reached(partLevel(user, PartKind::hull));
        case TaskCode::missileLevel: return reached(partLevel(user, PartKind::missile));
        case TaskCode::machineGunLevel: return reached(partLevel(user, PartKind::machineGun));
        case TaskCode::repairLevel: return reached(partLevel(user, PartKind::repair));
        case TaskCode::playerLevel: return reached(user.lv);
        case TaskCode::starsGained:
            return PublicMethod::totalStars(user.task) + PublicMethod::totalStars(user.eliteTask);
        case TaskCode::recharged: return user.rechargeDiamond;
        case TaskCode::namedStageWon:
        case TaskCode::namedEliteWon: return clearedSoFar(user, database, row);
        default: return 0;
    }
}

/// The story missions whose turn has come; answers those that are new.
std::vector<Mission> handOutStory(Request& request) {
    User& user = request.user();
    const auto& claimed = request.state<MissionState>().claimedStory;
    std::vector<Mission> added;
    for (const db::Mission& row : request.db().tasks2) {
        if (row.missionClasses != db::MissionClass::story || claimed.contains(row.id) || isHeld(user, row.id)) continue;
        const auto& order = request.db().serverTerms->storyAfter;
        if (const auto before = order.find(row.id); before != order.end() && !claimed.contains(before->second))
            continue;
        if (user.lv < opensAt(request.db(), row)) continue;
        added.push_back({row.id, progressSoFar(user, request.db(), row)});
        user.task_info.push_back(added.back());
    }
    return added;
}

void startDay(Request& request) {
    User& user = request.user();
    const Database& database = request.db();
    std::erase_if(user.task_info, [&](const Mission& mission) {
        const db::Mission* row = database.tasks2.find(mission.id);
        return !row || row->missionClasses == db::MissionClass::daily;
    });
    // A daily whose level is reached during the day is handed out then.
    for (const db::Mission& row : database.tasks2) {
        if (row.missionClasses != db::MissionClass::daily || user.lv < opensAt(database, row)) continue;
        user.task_info.push_back({row.id, row.type == kDailyVisit});
    }
    handOutStory(request);
}

/// The dailies that wait for a level reached in this request, handed out at once.
void handOutOpenedDailies(Request& request) {
    User& user = request.user();
    const int before = request.before().lv;
    if (user.lv <= before) return;
    bool added = false;
    for (const db::Mission& row : request.db().tasks2) {
        if (row.missionClasses != db::MissionClass::daily || isHeld(user, row.id)) continue;
        const int level = opensAt(request.db(), row);
        if (level <= before || level > user.lv) continue;
        user.task_info.push_back({row.id, row.type == kDailyVisit});
        added = true;
    }
    if (added) request.pushMissions();
}

void tellMissions(Request& request, const msg::ReqTaskInfo&) {
    request.reply(msg::ResTaskInfo{msg::ResTaskInfo::Change::replace, request.user().task_info});
    request.withoutAck();
}

msg::ResTaskAward goodsOf(const Database& database, const std::vector<Reward>& rewards) {
    msg::ResTaskAward goods;
    for (const Reward& reward : rewards) {
        if (reward.kind == RewardKind::material)
            goods.item.push_back({database.material.at(reward.code).id, reward.count});
        if (reward.kind == RewardKind::equipment)
            goods.EquipId.insert(goods.EquipId.end(), reward.count, database.equip.at(reward.code).id);
    }
    return goods;
}

void claim(Request& request, const msg::ReqTaskAward& order) {
    const Database& database = request.db();
    User& user = request.user();
    const db::Mission& row = found(database.tasks2.find(order.dwTaskID), FailType::TASK_ID_NOT_FOUND_IN_CONFIG);
    const auto held = std::ranges::find(user.task_info, row.id, &Mission::id);
    require(held != user.task_info.end(), FailType::TASK_IS_GET);
    require(row.isComplete(held->speed), FailType::GET_TASK_AWARD_CONDITION_NOT_PASS);

    std::vector<Reward> rewards = row.rewards();
    std::vector<std::string> drops;
    for (const std::string& group : {row.dropEquipCode, row.dropGoodsCode}) {
        if (!group.empty()) drops.push_back(group);
    }
    for (const Reward& drop : PublicMethod::rollDrops(database, drops, request.random())) rewards.push_back(drop);
    request.requireRoom(rewards);
    request.grant(rewards);

    PublicMethod::removeMission(user, row.id);
    if (row.missionClasses == db::MissionClass::story) request.state<MissionState>().claimedStory.insert(row.id);
    const std::vector<Mission> next = handOutStory(request);

    std::vector<Reward> items;
    std::ranges::copy_if(rewards, std::back_inserter(items), &Reward::isItem);
    request.reply(goodsOf(database, items));
    request.acknowledge(row.id);
    if (!next.empty()) request.reply(msg::ResTaskInfo{msg::ResTaskInfo::Change::add, next});
}

/// mission ID PROGRESS
void setProgress(Request& request, Arguments& arguments) {
    const int id = arguments.number();
    const int speed = arguments.number();
    auto& missions = request.user().task_info;
    const auto held = std::ranges::find(missions, id, &Mission::id);
    require(held != missions.end(), "the player has no mission " + std::to_string(id));
    held->speed = speed;
    request.reply(msg::ResTaskInfo{msg::ResTaskInfo::Change::replace, missions});
}

const Registration registration("missions", [](Hooks& hooks) {
    hooks.onNewDay(startDay);
    hooks.afterRequest(handOutOpenedDailies);
    hooks.on(tellMissions);
    hooks.on(claim);
    hooks.command("mission ID PROGRESS", setProgress);
});

}  // namespace
}  // namespace ms::server
