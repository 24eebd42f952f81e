/*
 * Works out what a battle pays by raising a base amount with talent, equipment and VIP shares, and
 * returns the total together with the bonus to display. The order in which shares apply and the
 * points where rounding happens differ from one sum to the next, and both change the result. The
 * rest prices result chests, converts rewards to ids and back, and passes wins and endless runs on
 * to the missions.
 */
#include "app/rules/Earnings.h"

#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/Vip.h"

namespace ms::PublicMethod {
namespace {

// These two ids are tested before the item tables, so a material or equipment row with id 1 or 2
// would not be reached by rewardOfGoods.
constexpr int kDiamondGoods = 1;
constexpr int kGoldGoods = 2;

double talentOf(const User& user, const Database& database, Talent talent) {
    return TalentCommFun::getTalentVale(database, user.talent, talent);
}

double starShareOf(const db::StageBase& stage, int stars) {
    constexpr std::array kShares{0.0, 0.3, 0.6, 1.0};
    // Stars index the table directly and must lie in 0 to 3, as `at` throws beyond that. A stage
    // with 250 gold gives 150 for 2 stars.
    return roundTo14Digits(stage.gold * kShares.at(stars));
}

/// The talent's share and then the VIP's, each rounded up in its turn.
Raised withShares(double amount, double talent, double vip) {
    double bonus = 0;
    // The VIP's share works on the amount the talent has already raised. With 100, a talent of
    // 0.05 and a VIP share of 0.1, the amount goes to 105 and then from 115.5 to 116, while the
    // bonus adds up unrounded to 15.5.
    for (const double share : {talent, vip}) {
        if (share <= 0) continue;
        bonus += amount * share;
        amount = roundUp(amount + amount * share);
    }
    return {cappedInt(amount), bonus, vip};
}

}  // namespace

int baseStarGold(const db::StageBase& stage, int stars) {
    // The cast drops the fraction: 25 gold at 1 star is 7.5 and gives 7. starGold starts from the
    // uncut 7.5.
    return static_cast<int>(starShareOf(stage, stars));
}

Raised starGold(const User& user, const Database& database, const db::StageBase& stage, int stars) {
    return withShares(starShareOf(stage, stars), talentOf(user, database, Talent::stageGold),
                      judgeVipCond(database, user.vipLv).perfectGold);
}

Raised battleMoney(const User& user, const Database& database, int collected, bool activity) {
    const double fromItems = collected * getSumGold(database, makeLoadout(user));
    if (activity) {
        const int bonus = roundUp(fromItems);
        // The talent's share is taken on the collected gold and the items' bonus together. The
        // bonus returned is the items' part alone, and the VIP share stays 0.
        const double total = TalentCommFun::withShare(database, user.talent, Talent::activityGold,
                                                      static_cast<double>(collected) + bonus);
        return {roundUp(total), static_cast<double>(bonus)};
    }
    const double vip = judgeVipCond(database, user.vipLv).battleGold;
    // The VIP's share also covers what the items added: 100 collected, 10 from items and a share
    // of 0.5 give a bonus of 10 + 55, so 165 in all.
    const int bonus = roundUp(fromItems + (collected + fromItems) * vip);
    return {cappedSum(collected, bonus), static_cast<double>(bonus), vip};
}

Raised timedChestDiamonds(const User& user, const Database& database, int diamonds) {
    // Without this return the VIP extra would be paid even where no diamonds were found.
    if (diamonds <= 0) return {};
    const int extra = judgeVipCond(database, user.vipLv).chestDiamonds;
    return {cappedSum(diamonds, extra), static_cast<double>(extra), static_cast<double>(extra)};
}

double timedChestExtraSeconds(const User& user, const Database& database) {
    // Each part is held at 0 by itself, so a negative one cannot eat into the other.
    return std::max(0.0, talentOf(user, database, Talent::chestSeconds)) +
           std::max(0.0, judgeVipCond(database, user.vipLv).chestTime);
}

Raised endlessScore(const User& user, const Database& database, int score) {
    Raised raised = withShares(score, talentOf(user, database, Talent::endlessScore),
                               judgeVipCond(database, user.vipLv).endlessScore);
    // withShares leaves the bonus unrounded; taking the difference instead makes score and bonus
    // add up to the total.
    raised.bonus = static_cast<double>(raised.total) - score;
    return raised;
}

Raised endlessFragments(const User& user, const Database& database, int count) {
    const double vip = judgeVipCond(database, user.vipLv).endlessDebris;
    // The talent adds a fixed number before the VIP's share: 10 fragments, a talent of 2 and a
    // share of 0.5 give 18, a bonus of 8.
    const int total = roundUp((count + talentOf(user, database, Talent::endlessDrops)) * (1 + vip));
    return {total, static_cast<double>(total) - count, vip};
}

Raised endlessMoney(const User& user, const Database& database, int money) {
    const double vip = judgeVipCond(database, user.vipLv).endlessGold;
    const int bonus = roundUp(money * vip);
    return {cappedSum(money, bonus), static_cast<double>(bonus), vip};
}

int freeChests(const User& user, const Database& database, bool activity) {
    return activity ? 0 : judgeVipCond(database, user.vipLv).chestFreeNum;
}

int chestPrice(const User& user, const Database& database, const db::StageBase& stage, bool activity, int opened) {
    // With 2 free chests, 0 to 2 opened cost nothing and 3 opened takes the third price. Free
    // chests thus pass over their entries in the list.
    if (opened <= freeChests(user, database, activity)) return 0;
    const int* price = findNth(stage.doubleDrop, opened);
    return price ? *price : 0;
}

GoodsCount goodsOf(const Database& database, const Reward& reward) {
    if (reward.kind == RewardKind::diamond) return {kDiamondGoods, reward.count};
    if (reward.kind == RewardKind::gold) return {kGoldGoods, reward.count};
    const db::Item* item = database.findItem(reward.code);
    return {item ? item->id : 0, reward.count};
}

std::optional<Reward> rewardOfGoods(const Database& database, const GoodsCount& goods) {
    if (goods.id == kDiamondGoods) return Reward::diamond(goods.goodNum);
    if (goods.id == kGoldGoods) return Reward::gold(goods.goodNum);
    // Materials are searched first, so an id found in both tables is read as a material.
    if (const auto* row = database.material.findById(goods.id)) return Reward::material(row->code, goods.goodNum);
    if (const auto* row = database.equip.findById(goods.id)) return Reward::equipment(row->code, goods.goodNum);
    return std::nullopt;
}

void countStageWins(User& user, const Database& database, const db::Stage& stage, int wins, int starsGained) {
    if (stage.type == db::StageType::firstBattle) return;
    const bool elite = stage.type == db::StageType::elite;
    // Stars are reported once for the whole batch, wins one by one, since the named-stage event
    // carries a code and no number.
    updateTask(user, database, TaskCode::starsGained, {.star = starsGained});
    for (int win = 0; win < wins; ++win) {
        updateTask(user, database, elite ? TaskCode::eliteWon : TaskCode::stageWon, {.num = 1});
        updateTask(user, database, elite ? TaskCode::namedEliteWon : TaskCode::namedStageWon, {.taskCode = stage.code});
    }
}

void countEndlessRun(User& user, const Database& database, int score, int wave) {
    updateTask(user, database, TaskCode::endlessRun);
    updateTask(user, database, TaskCode::endlessScore, {.score = score});
    updateTask(user, database, TaskCode::endlessWave, {.wave = wave});
}

}  // namespace ms::PublicMethod
