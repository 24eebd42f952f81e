// The administrator commands that belong to no one feature. They set up states for journeys and for trying things.

#include <algorithm>
#include <cstdio>
#include <ranges>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Shops.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Forge.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/Inventory.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentLearning.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"
#include "server/Hooks.h"
#include "server/World.h"
#include "server/features/ClassChange.h"

namespace ms::server {
namespace {

/// Keeps a bag small enough for the push that carries it.
constexpr int kMostEquipment = 500;
constexpr int kMostMaterial = 99'999;

void grant(Request& request, Arguments& arguments) {
    const std::string what = arguments.word();
    if (const db::Gun* general = request.db().guns.find(what)) {
        // As a recruit or a gift does, a general comes once.
        require(!PublicMethod::IsHasHero(request.user(), request.db(), general->type, general->forceType),
                FailType::HERO_IS_EXIST);
        PublicMethod::addHero(request.user(), request.db(), *general);
        PublicMethod::updateStrength(request.user(), request.db());
        return;
    }
    if (what == "energy") return request.grant(Reward::energy(arguments.number()));
    if (what == "exp") return request.grant({RewardKind::playerExp, {}, arguments.number()});

    std::optional<Reward> reward = request.db().rewardOf(what, 1);
    require(reward.has_value(), "nothing is called " + what);
    const int most = reward->kind == RewardKind::equipment  ? kMostEquipment
                     : reward->kind == RewardKind::material ? kMostMaterial
                                                            : Arguments::kLargest;
    reward->count = arguments.numberOr(1, 1, most);
    request.grant(*reward);
}

void setBalance(Request& request, Arguments& arguments) {
    User& user = request.user();
    const std::string what = arguments.word();
    if (what == "gold") {
        user.money = arguments.number();
    } else if (what == "diamond") {
        user.diamond = arguments.number();
    } else if (what == "energy") {
        request.pay(Reward::energy(user.energy.count));
        request.grant(Reward::energy(arguments.number()));
    } else {
        arguments.refuseWithUsage();
    }
}

/// Goes by way of experience, so that all that comes with a level comes too.
void raisePlayer(Request& request, int level) {
    const std::vector<int>& thresholds = request.db().playData->player;
    request.grant({RewardKind::playerExp, {}, std::max(0, nth(thresholds, level) - request.user().exp)});
}

void raiseLevel(Request& request, Arguments& arguments) {
    const int most = static_cast<int>(request.db().playData->player.size());
    raisePlayer(request, arguments.number(request.user().lv, most));
}

/// Every general that the roster offers, as a recruit would bring him.
void recruitAll(Request& request, Arguments&) {
    const Database& database = request.db();
    for (const db::Gun& row : database.guns) {
        if (row.gunPlace && !PublicMethod::IsHasHero(request.user(), database, row.type, row.forceType))
            PublicMethod::addHero(request.user(), database, row);
    }
    PublicMethod::updateStrength(request.user(), database);
}

/// Every general the player has, at one level, and star and class if given, to try a stage with a team of a given
/// strength. As with souls, a general has the experience where his level begins, within his row's levels and the
/// player's, which rises to meet him.
void setHeroes(Request& request, Arguments& arguments) {
    const Database& database = request.db();
    const int level = arguments.number(1, static_cast<int>(database.playData->player.size()));
    const int star = arguments.numberOr(0, 0, Arguments::kLargest);
    const int grade = arguments.numberOr(0, 0, Arguments::kLargest);
    if (level > request.user().lv) raisePlayer(request, level);
    for (Hero& hero : request.user().heros | std::views::values) {
        const db::Gun& row = database.guns.at(hero.id);
        if (star > 0) hero.star = std::min(star, row.highestStar());
        if (grade > 0) changeClass(request.user(), database, hero, grade);
        hero.lv = std::clamp(level, 1, std::max(1, PublicMethod::maxHeroLevel(database, hero)));
        hero.exp = hero.lv > 1 ? nth(row.lvexp, hero.lv - 1) : 0;
        PublicMethod::unlockSkills(database, hero);
    }
    PublicMethod::updateStrength(request.user(), database);
}

/// Every skill of every general at the highest level that his class allows.
void topSkills(Request& request, Arguments&) {
    const Database& database = request.db();
    for (Hero& hero : request.user().heros | std::views::values) {
        for (SkillLevel& skill : hero.skills) {
            if (const db::GunSkill* row = database.gunSkill.find(skill.skillID))
                skill.skillLv = topSkillLevel(*row, hero);
        }
        PublicMethod::unlockSkills(database, hero);
    }
    PublicMethod::updateStrength(request.user(), database);
}

/// The item in the slot, made into the one the class requires there, or a new one of that code when the slot is
/// empty; intensified to the top either way.
void wearTopItem(User& user, const Database& database, int heroIndex, int slot, const db::Equip& row) {
    int& worn = user.equip[heroIndex][slot];
    EquipItem* item = worn != 0 ? user.findItem(worn) : nullptr;
    if (!item) {
        item = &PublicMethod::addEquip(user, database, row);
        worn = item->index;
    }
    item->equipId = row.id;
    item->equipCode = row.code;
    item->intensifyExp = row.exp.empty() ? 0 : row.exp.back();
    item->intensifyLv = PublicMethod::intensifyCap(row);
}

/// Every general wears, in each slot, the item that his class requires there, the best of that slot's line that
/// he may wear, at its top intensify level.
void topGear(Request& request, Arguments&) {
    const Database& database = request.db();
    User& user = request.user();
    for (const Hero& hero : user.heros | std::views::values) {
        const std::span<const std::string> required = PublicMethod::requiredEquip(database, hero);
        for (int slot = 0; slot < std::min(kEquipSlots, static_cast<int>(required.size())); ++slot) {
            const db::Equip* row = database.equip.find(required[slot]);
            if (row) wearTopItem(user, database, hero.index, slot, *row);
        }
    }
    PublicMethod::updateStrength(user, database);
}

void learnTalent(User& user, int id) {
    const auto entry = std::ranges::find(user.talent, id, &TalentLevel::id);
    if (entry == user.talent.end()) {
        user.talent.push_back({id, 1});
    } else {
        ++entry->num;
    }
    --user.currTalent;
}

/// The player's talent points spent as a player may spend them, tier by tier, each talent to its top while they
/// last. The levels give fewer points than all the talents take, so the top of the ladder leaves some short.
void topTalents(Request& request, Arguments&) {
    User& user = request.user();
    std::vector<const db::TalentRow*> rows;
    for (const db::TalentRow& row : request.db().talent) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &db::TalentRow::playerLv);
    for (bool learnt = true; learnt;) {
        learnt = false;
        for (const db::TalentRow* row : rows) {
            while (PublicMethod::talentBlock(user, *row) == PublicMethod::TalentBlock::none) {
                learnTalent(user, row->id);
                learnt = true;
            }
        }
    }
    PublicMethod::updateStrength(user, request.db());
}

/// Every variant of the unit's remould row owned, and the last, the best, in use.
void ownEveryVariant(MotherPart& unit, const db::ShipRemould& row) {
    for (const std::vector<int>& variant : row.res) {
        if (!variant.empty() && !PublicMethod::ownsVariant(unit, variant.front()))
            PublicMethod::addVariant(unit, variant.front());
    }
    if (!row.res.back().empty()) PublicMethod::activateVariant(unit, row.res.back().front());
}

/// Whether the stages cleared let the unit's seat open, as its gold would open it.
bool seatMayOpen(const User& user, const Database& database, PartKind part) {
    const db::PartLevel* first = PublicMethod::getNextLvCond(user, database, part, 1);
    return first && PublicMethod::passesStageGate(user, first->gate);
}

/// Every unit of the active mothership that the stages cleared let open, open at the highest level that they let
/// it reach, with every remould variant and the best in use.
void topShip(Request& request, Arguments&) {
    const Database& database = request.db();
    User& user = request.user();
    for (const PartKind part : kPartKinds) {
        if (part != PartKind::hull && !seatMayOpen(user, database, part)) continue;
        if (part != PartKind::hull) user.position[user.currBase][stationOf(part)] = true;
        MotherPart& unit = user.bases[user.currBase][part];
        unit.lv = std::max(unit.lv, PublicMethod::reachableLevel(user, database, part));
        if (const db::PartLevel* top = PublicMethod::getNextLvCond(user, database, part, unit.lv))
            unit.exp = std::max(unit.exp, top->threshold);
        if (const db::ShipRemould* row = PublicMethod::remouldRow(user, database, part)) ownEveryVariant(unit, *row);
        PublicMethod::updatePartTask(user, database, part, unit.lv);
    }
    PublicMethod::updateStrength(user, database);
}

/// Each open seat that is empty takes a general made for it who sits nowhere yet.
void fillLineup(Request& request, Arguments&) {
    User& user = request.user();
    for (const Seat seat : kSeats) {
        if (!user.locks()[stationOf(seat)] || user.heroAt(seat)) continue;
        for (const Hero& hero : user.heros | std::views::values) {
            const db::Gun* row = request.db().guns.find(hero.id);
            const bool seated = std::ranges::find(user.teams.values, hero.index) != user.teams.values.end();
            if (!row || row->faction != seatKindOf(seat) || seated) continue;
            user.teams[seat] = hero.index;
            break;
        }
    }
    PublicMethod::updateStrength(user, request.db());
}

void setVip(Request& request, Arguments& arguments) {
    const std::vector<db::Vip>& levels = request.db().vip;
    const auto row = std::ranges::find(levels, arguments.number(), &db::Vip::vipLv);
    if (row == levels.end()) arguments.refuseWithUsage();
    User& user = request.user();
    user.vipLv = row->vipLv;
    user.rechargeDiamond = row->recharge;
    // As the recharge behind the level would have done.
    if (user.rechargeDiamond > 0 && user.rechargeState.value_or(firstRecharge::notYet) == firstRecharge::notYet)
        user.rechargeState = firstRecharge::claimable;
}

/// As a won battle does, so that a seat opens with the stage that gates it, whatever cleared that stage.
void openFreeStations(User& user, const Database& database) {
    for (const Station station : PublicMethod::freeStations(user, database))
        user.position[user.currBase][station] = true;
    PublicMethod::updateStrength(user, database);
}

/// The first stages of a difficulty, in the order in which they open.
std::vector<const db::Stage*> firstStages(const Database& database, bool elite, int count) {
    std::vector<const db::Stage*> stages;
    for (const db::Chapter& chapter : elite ? database.eliteTasks : database.tasks) {
        for (const db::StageGroup& group : chapter) {
            for (const std::string& code : group.list) {
                if (std::ssize(stages) >= count) return stages;
                stages.push_back(&database.taskInfo.at(code));
            }
        }
    }
    return stages;
}

/// How many of the first campaign stages an elite stage asks to have been won.
int campaignStagesBefore(const Database& database, const db::Stage& elite) {
    if (!elite.passId) return 0;
    const std::vector<const db::Stage*> campaign = firstStages(database, false, Arguments::kLargest);
    const auto passed = std::ranges::find(campaign, *elite.passId, &db::Stage::id);
    return passed == campaign.end() ? 0 : static_cast<int>(passed - campaign.begin()) + 1;
}

/// Three stars on each, with the level that each asks for: a stage opens only at its level, and an elite stage
/// only once the campaign stage before it is won.
void starStages(Request& request, bool elite, int count) {
    const Database& database = request.db();
    const std::vector<const db::Stage*> stages = firstStages(database, elite, count);
    int level = request.user().lv;
    int campaign = 0;
    for (const db::Stage* stage : stages) {
        level = std::max(level, stage->playerLv);
        if (elite) campaign = std::max(campaign, campaignStagesBefore(database, *stage));
    }
    if (campaign > 0) starStages(request, false, campaign);
    if (level > request.user().lv) raisePlayer(request, level);
    auto& records = elite ? request.user().eliteTask : request.user().task;
    for (const db::Stage* stage : stages) {
        records[stage->id].id = stage->id;
        records[stage->id].star = {true, true, true};
    }
}

void clearStages(Request& request, Arguments& arguments) {
    const int count = arguments.number();
    const bool elite = !arguments.empty();
    if (elite && arguments.word() != "elite") arguments.refuseWithUsage();
    starStages(request, elite, count);
    openFreeStations(request.user(), request.db());
}

void skipTutorial(Request& request, Arguments&) {
    constexpr int kSideTutorials = 5;
    User& user = request.user();
    user.initialTask = true;
    user.isDrama = true;
    user.Newbie_Count = request.db().newbieCfg.back().code;
    for (int mark = 1; mark <= kSideTutorials; ++mark) {
        user.trigger[mark] = 1;
    }
}

void unlockAll(Request& request, Arguments&) {
    for (const db::OpenFunctionCond& row : request.db().openFunctionCond) {
        request.user().functionOpen[row.type] = {.state = true, .isEnter = true};
    }
}

void setClock(Request& request, Arguments& arguments) {
    constexpr int kLastYear = 2199;
    const std::string text = arguments.rest();
    int seconds = 0;
    Date date;
    if (std::sscanf(text.c_str(), "+%9d", &seconds) == 1)
        date = Date::at(request.now() + seconds);
    else if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d", &date.year, &date.month, &date.day, &date.hour,
                         &date.minute) < 3) {
        arguments.refuseWithUsage();
    }
    if (date.year < Date{}.year || date.year > kLastYear) arguments.refuseWithUsage();
    request.shared<ClockShift>().seconds += static_cast<double>(date.toSeconds()) - std::floor(request.now());
}

const Registration registration("admin", [](Hooks& hooks) {
    hooks.command("grant gold|diamond|energy|exp|ITEM_CODE|GENERAL_CODE [COUNT]", grant);
    hooks.command("set gold|diamond|energy AMOUNT", setBalance);
    hooks.command("level HIGHER_LEVEL", raiseLevel);
    hooks.command("recruit-all", recruitAll);
    hooks.command("heroes LEVEL [STAR [CLASS]]", setHeroes);
    hooks.command("top-skills", topSkills);
    hooks.command("top-gear", topGear);
    hooks.command("top-talents", topTalents);
    hooks.command("top-ship", topShip);
    hooks.command("fill-lineup", fillLineup);
    hooks.command("vip LEVEL", setVip);
    hooks.command("clear STAGE_COUNT [elite]", clearStages);
    hooks.command("skip-tutorial", skipTutorial);
    hooks.command("unlock-all", unlockAll);
    hooks.command("clock +SECONDS|YYYY-MM-DD [HH:MM]", setClock);
});

}  // namespace
}  // namespace ms::server
