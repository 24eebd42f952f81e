/*
 * Turns user records into the messages that keep a client's picture of them up to date.
 * `pushWholeState` describes a full record for a login, and `pushChanges` only what differs
 * between two versions. Both send heroes, items and materials through `pushPossessions`, which
 * matches single entries and reports what went, changed or came; most of the rest comes from
 * `wholeParts`, where a part is sent entire or not at all. The functions keep no state and append
 * to `out` in the order of sending, which matters because the client counts some pushes as mission
 * progress.
 */
#include "server/StatePushes.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/db/GunRows.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Numbers.h"
#include "app/rules/Snapshots.h"

namespace ms::server {
namespace {

using Messages = std::vector<Message>;

// Serves the normal and the elite stages alike. The map gives them in ascending id, so equal
// records make equal lists, as the comparison in `pushChanges` needs.
std::vector<msg::ChapterInfo::Stage> stageList(const std::map<int, StageRecord>& records) {
    std::vector<msg::ChapterInfo::Stage> stages;
    for (const auto& [id, record] : records)
        stages.push_back({id, record.sweepCounts, record.buyCounts, record.star, record.passTimeBox});
    return stages;
}

msg::ReqFunctionInfo functionInfo(const User& user) {
    msg::ReqFunctionInfo info;
    for (const auto& [number, record] : user.functionOpen)
        info.funcOpenList.push_back({number, record.state, record.isEnter});
    return info;
}

msg::SendProgrssStatusInfo sideTutorials(const User& user) {
    msg::SendProgrssStatusInfo info;
    for (const auto& [mark, value] : user.trigger) info.sData.push_back({mark, value});
    return info;
}

/// The pushes that each carry a whole part of the record, and that may arrive at any time.
Messages wholeParts(const User& user) {
    const NoticeBoard& board = user.noticeInfo;
    constexpr int kCarnivalClosed = 1;
    // The list must have the same length and order for every record, because `pushChanges` pairs
    // two of them by position. A value that is not set therefore gets a default, and its message
    // is not left out.
    return {
        equipWear(user),
        squadInfo(user),
        motherInfo(user),
        talentInfo(user),
        propsInfo(user),
        // The chapter scan that follows the stage records reads the player's level.
        playerInfo(user),
        chapterInfo(user),
        activInfo(user),
        functionInfo(user),
        sideTutorials(user),
        msg::NoobProgress{user.Newbie_Count},
        msg::SkipPlot{user.isDrama},
        msg::PassNewscene{user.initialTask},
        msg::NoticeInfo{board.isAutoOpen, board.noticeNo, board.noticeData},
        msg::GoldMinbeIsUpperLimit{user.isUpperLimit},
        msg::ExistsSignRewardCounts{user.itemType},
        msg::RechargeInfo{user.rechargeState.value_or(firstRecharge::notYet)},
        msg::SendOverdueType{user.pastActivity},
        msg::IsOpenCarnival{user.isOpenServer.value_or(kCarnivalClosed)},
    };
}

// The id sent is that of the gun row found under `hero.id`, while `index` tells this hero from the
// player's others.
msg::HeroData heroData(const Hero& hero, const Database& database) {
    const int heroId = database.guns.at(hero.id).id;
    return {hero.index, heroId, hero.lv, hero.star, hero.exp, hero.gradeIndex, hero.activeSkillID, hero.skills};
}

// Takes `after` by value so that it can overwrite the skills with the earlier ones; whatever still
// differs is something else than a level. Also true for two equal heroes. A true result promises
// the same skills in the same order, which lets `pushHeroChange` compare them by position.
bool onlySkillLevelsDiffer(const Hero& before, Hero after) {
    if (!std::ranges::equal(before.skills, after.skills, {}, &SkillLevel::skillID, &SkillLevel::skillID)) return false;
    after.skills = before.skills;
    return after == before;
}

// Skill levels going from 1 and 3 to 1 and 4 give a single `ResGunSkill`, for the second skill. If
// the hero's `lv` changed as well, one `ResHeroUpgrade` carries the whole hero instead. An
// unchanged hero gives no message.
void pushHeroChange(Messages& out, const Hero& before, const Hero& after, const Database& database) {
    if (!onlySkillLevelsDiffer(before, after)) return out.push_back(msg::ResHeroUpgrade{{heroData(after, database)}});
    for (std::size_t i = 0; i < after.skills.size(); ++i) {
        const SkillLevel& skill = after.skills[i];
        if (skill != before.skills[i]) out.push_back(msg::ResGunSkill{after.index, skill.skillID, skill.skillLv});
    }
}

void pushIfAny(Messages& out, const auto& message) {
    if (!message.sData.empty()) out.push_back(message);
}

// Heroes are matched by their index. Changes to heroes held in both versions go straight to `out`,
// ahead of the collected removals and additions. For a login `before` is empty, so every hero
// counts as gained.
void pushHeroes(Messages& out, const User& before, const User& after, const Database& database) {
    msg::HeroInfo gone{msg::HeroInfo::Change::remove};
    for (const auto& [index, hero] : before.heros) {
        if (!after.findHero(index)) gone.sData.push_back(heroData(hero, database));
    }
    msg::HeroInfo gained{msg::HeroInfo::Change::add};
    for (const auto& [index, hero] : after.heros) {
        if (const Hero* known = before.findHero(index)) {
            pushHeroChange(out, *known, hero, database);
        } else {
            gained.sData.push_back(heroData(hero, database));
        }
    }
    pushIfAny(out, gone);
    pushIfAny(out, gained);
}

msg::EquipInfo::Item itemData(const EquipItem& item) {
    return {item.equipId, item.index, item.equipLv, item.currExp, item.intensifyLv, item.intensifyExp};
}

/// New items travel alone and last: only then does the client count them, and a synthesis looks for its item there.
void pushItems(Messages& out, const User& before, const User& after) {
    if (before.gunEquip == after.gunEquip) return;
    msg::EquipInfo gone{msg::EquipInfo::Change::remove};
    for (const EquipItem& item : before.gunEquip) {
        if (!after.findItem(item.index)) gone.sData.push_back(itemData(item));
    }
    msg::EquipInfo changed{msg::EquipInfo::Change::add};
    msg::EquipInfo gained{msg::EquipInfo::Change::add};
    for (const EquipItem& item : after.gunEquip) {
        const EquipItem* known = before.findItem(item.index);
        // An item at index 7 whose level rose goes to `changed`, a new one at index 9 to `gained`,
        // and an equal one to neither.
        if (!known || *known != item) (known ? changed : gained).sData.push_back(itemData(item));
    }
    pushIfAny(out, gone);
    pushIfAny(out, changed);
    pushIfAny(out, gained);
}

// Compares the total of each material, not its stacks. Stacks of 60 and 50 that become 99 and 1
// are 110 against 100, so one entry reports 10 consumed; moving pieces between stacks reports
// nothing.
void pushMaterials(Messages& out, const User& before, const User& after) {
    // Wide: the stacks of one material may hold more than a count in all.
    std::map<int, std::int64_t> change;
    for (const MaterialStack& stack : after.material) change[stack.materialId] += stack.materialNum;
    for (const MaterialStack& stack : before.material) change[stack.materialId] -= stack.materialNum;

    msg::ItemInfo spent{msg::ItemInfo::Change::consume};
    msg::ItemInfo gained{msg::ItemInfo::Change::add};
    for (const auto& [id, count] : change) {
        // The message holds an `int`, so a larger change is sent as `INT_MAX`. The sign is dropped
        // here because the choice of message below expresses it.
        const int amount = static_cast<int>(std::min<std::int64_t>(std::abs(count), INT_MAX));
        if (count != 0) (count < 0 ? spent : gained).sData.push_back({id, amount});
    }
    pushIfAny(out, spent);
    pushIfAny(out, gained);
}

void pushPossessions(Messages& out, const User& before, const User& after, const Database& database) {
    pushHeroes(out, before, after, database);
    pushItems(out, before, after);
    pushMaterials(out, before, after);
}

}  // namespace

void pushWholeState(Messages& out, const User& user, const Database& database) {
    // A client starts each login from a fresh record.
    pushPossessions(out, User{}, user, database);
    std::ranges::move(wholeParts(user), std::back_inserter(out));
    // Of these four, `pushChanges` looks only at the skill points. A handler that changes the free
    // draws or the forge counts has to send them in a reply.
    out.insert(out.end(), {skillPoints(user), freeDraws(user), freeForges(user), forgeCounts(user)});
    // Last, or the pushes above would be counted as progress on the missions.
    out.push_back(taskInfo(user));
}

// Mission progress is not compared here, since the client counts it by itself; `Request` adds
// `taskInfo` when that count needs correcting.
void pushChanges(Messages& out, const User& before, const User& after, const Database& database) {
    pushPossessions(out, before, after, database);
    const Messages held = wholeParts(before);
    const Messages current = wholeParts(after);
    for (std::size_t i = 0; i < current.size(); ++i) {
        // Compares what would be sent, not the records. Using one `collide` alters both
        // `propsInfo` and `playerInfo`, so both go out, in the order of the list.
        if (current[i].body() != held[i].body()) out.push_back(current[i]);
    }
    // A change of `nextTime` alone is not pushed; the new value travels with the next change of
    // the points.
    if (before.skillPointNum != after.skillPointNum) out.push_back(skillPoints(after));
    if (before.emailCount != after.emailCount) out.push_back(msg::SendMailCounts{after.emailCount});
}

msg::PlayerInfo playerInfo(const User& user) {
    return {.userID = user.userID,
            .sName = user.name,
            .dwMoney = user.money,
            .RMB = user.diamond,
            .wLv = user.lv,
            .wVipLv = user.vipLv,
            .dwExp = user.exp,
            .collide = user.collide,
            .wLiveMax = user.energy.count,
            .dwNextSec = roundUp(user.energy.cd),
            .power = user.power,
            .defense = user.defense,
            .score = user.score,
            .pic = user.pic,
            .pvpNum = user.pvpNum,
            .dayEnergy = user.dayEnergy,
            .rechargeDiamond = user.rechargeDiamond,
            .accumulDay = user.accumulDay};
}

msg::GasInfo gasInfo(const User& user) {
    return {user.energy.count, roundUp(user.energy.cd)};
}

msg::ChapterInfo chapterInfo(const User& user) {
    return {stageList(user.task), stageList(user.eliteTask)};
}

// Sends the full list as a replacement, so it does not depend on what the client has counted so
// far.
msg::ResTaskInfo taskInfo(const User& user) {
    return {msg::ResTaskInfo::Change::replace, user.task_info};
}

msg::ResActivInfo activInfo(const User& user) {
    msg::ResActivInfo info{.dayDekaronReset = user.dayDekaronReset};
    for (const auto& [id, attempts] : user.openActivity) info.sData.push_back({id, attempts});
    return info;
}

msg::TalentInfo talentInfo(const User& user) {
    return {user.sumTalent, user.currTalent, user.talent};
}

msg::FightPropsInfo propsInfo(const User& user) {
    return {{{msg::PropKind::doubleDrop, user.doubleNum, user.dayBuyDoubleNum},
             {msg::PropKind::revive, user.resurgence, user.dayBuyResurgence},
             {msg::PropKind::ram, user.collide, user.dayBuyCollide}}};
}

msg::SendSkillPoint skillPoints(const User& user) {
    return {user.skillPointNum, user.nextTime};
}

msg::SquadInfo squadInfo(const User& user) {
    msg::SquadInfo info;
    // The seat's own number picks the place in the message, so the order of `kSeats` does not
    // matter.
    for (const Seat seat : kSeats) nth(info.sData, static_cast<int>(seat)).dwIndex = user.teams[seat];
    return info;
}

msg::EquipWear equipWear(const User& user) {
    msg::EquipWear wear;
    for (const auto& [heroIndex, slots] : user.equip) wear.sData.push_back({heroIndex, {slots.begin(), slots.end()}});
    return wear;
}

msg::MotherInfo motherInfo(const User& user) {
    msg::MotherInfo info{.activateMotherCode = user.currBase};
    for (const auto& [code, base] : user.bases) {
        // A base may have no entry in `position`, where `at` would throw; it is then sent with
        // default locks.
        const UnitLocks locks = user.position.contains(code) ? user.position.at(code) : UnitLocks{};
        info.motherData.push_back(PublicMethod::motherDataOf(code, base, locks));
    }
    return info;
}

msg::EquipFreeExtractCount freeDraws(const User& user) {
    msg::EquipFreeExtractCount info{.freeCount = user.freeCount};
    // Makes the optional list present even when there are no offers, so that it is sent empty and
    // not as absent.
    auto& offers = info.freeDraw.emplace();
    for (const auto& [key, seconds] : user.remainingTime) offers.push_back({key, seconds});
    return info;
}

msg::SendFreeEquipForgeCounts freeForges(const User& user) {
    msg::SendFreeEquipForgeCounts info{.counts = user.counts};
    for (const auto& [type, seconds] : user.FreeForgeEquip) info.FreeForge.push_back({type, seconds});
    return info;
}

msg::EquipForge forgeCounts(const User& user) {
    msg::EquipForge info;
    // Forge types count from 1, as `nth` does: three entries are sent as types 1, 2 and 3.
    for (int type = 1; type <= std::ssize(user.forgeEquip); ++type)
        info.item.push_back({type, nth(user.forgeEquip, type)});
    return info;
}

}  // namespace ms::server
