// Claiming and buying the rows of the recharge events, and buying the growth fund. Each row is claimed once, or
// once a day for the meals and once a week for the weekly events; the limited purchases count what is left instead.

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Events.h"
#include "app/rules/Inventory.h"
#include "app/rules/RechargeChecks.h"
#include "server/Hooks.h"
#include "server/features/Events.h"

namespace ms::server::events {
namespace {

/// The acknowledgement of the hero event says whether the general himself was given.
constexpr int kGeneralGiven = 1;

/// The list that the claiming page shows in its popup.
msg::SendRechargeRewards given(const Database& database, const std::vector<Reward>& rewards) {
    // Rewards carry codes while the popup wants ids, so materials and equipment are looked up.
    // Kinds without a case are granted all the same but do not appear in the list.
    msg::SendRechargeRewards list;
    for (const Reward& reward : rewards) {
        switch (reward.kind) {
            case RewardKind::diamond: list.item.push_back({msg::SendRechargeRewards::kDiamondId, reward.count}); break;
            case RewardKind::gold: list.item.push_back({msg::SendRechargeRewards::kGoldId, reward.count}); break;
            case RewardKind::material: list.item.push_back({database.material.at(reward.code).id, reward.count}); break;
            case RewardKind::equipment: list.item.push_back({database.equip.at(reward.code).id, reward.count}); break;
            default: break;
        }
    }
    return list;
}

// Room is checked for the whole list before anything is granted, so a list is never given in part
// for lack of space.
void give(Request& request, const std::vector<Reward>& rewards) {
    request.requireRoom(rewards);
    request.grant(rewards);
    request.reply(given(request.db(), rewards));
}

void requireReached(bool reached) {
    require(reached, "还没有达到领取条件");
}

// The price is in diamonds. Callers do their own checks and their claim or count first, since
// nothing here knows which row is being bought.
void buy(Request& request, int price, const std::vector<Reward>& rewards) {
    request.pay(Reward::diamond(price));
    give(request, rewards);
}

// The claim is recorded like that of any other row; it can be made again tomorrow because
// eventsState drops the meal claims when the day turns.
void claimMeal(Request& request, const db::GiftRecharge& row) {
    require(row.energyTime && PublicMethod::isMealTime(*row.energyTime, request.today()),
            FailType::ACTIVITY_INCORRECT_TIME);
    markClaimed(eventsState(request), row.type, row.id);
    request.grant(Reward::energy(row.energy));
}

// For the fund the order's id is a step counted from 0, not a row id. All the steps belong to the
// first fund row, and the claimed list holds step numbers.
void claimFundStep(Request& request, int step) {
    EventsState& state = eventsState(request);
    const auto rows = rowsOf(request.db(), EventType::growthFund);
    // The empty test has to come first, as front() on an empty list is undefined. With 8 steps, 0
    // to 7 pass.
    require(!rows.empty() && step >= 0 && step < std::ssize(rows.front()->growthFund), FailType::ACTIVITY_ID_NOT_FOUND);
    require(state.fundBought, "尚未购买成长基金");
    const db::FundStep& reached = rows.front()->growthFund[step];
    requireReached(request.user().lv >= reached.level);
    markClaimed(state, EventType::growthFund, step);
    request.grant(Reward::diamond(reached.diamonds));
}

void claimDiscount(Request& request, const db::GiftRecharge& row) {
    EventsState& state = eventsState(request);
    require(row.equipsDiscount && row.equipsPrice, FailType::ACTIVITY_ID_NOT_FOUND);
    // A discount is open on exactly one opening day: a row with goal 3 can be bought on the
    // player's third day, neither earlier nor later.
    require(row.equipsDiscount->goal == openingDay(request), FailType::ACTIVITY_INCORRECT_TIME);
    requireReached(state.rechargedToday >= row.recharge);
    // These claims are not cleared with the day, so each discount row can be bought once in all.
    markClaimed(state, row.type, row.id);
    buy(request, row.equipsPrice->current, row.rewards());
}

void claimRechargeDays(Request& request, const db::GiftRecharge& row) {
    EventsState& state = eventsState(request);
    require(row.cumuDay && row.equipsPrice, FailType::ACTIVITY_ID_NOT_FOUND);
    // Each day is listed once however often the player recharges, so the length is the number of
    // different days this week. They need not follow one another.
    requireReached(std::ssize(state.rechargeDays) >= row.cumuDay->goal);
    markClaimed(state, row.type, row.id);
    buy(request, row.equipsPrice->current, row.rewards());
}

void claimRank(Request& request, const db::GiftRecharge& row) {
    // Prizes open only when the ranking has no time left, so the rankOf call below yields the
    // stored place and not one that still moves.
    require(row.rank.has_value() && secondsToRankingEnd(request) == 0, FailType::ACTIVITY_INCORRECT_TIME);
    const int rank = rankOf(request, row.type);
    const db::RankSpan span = *row.rank;
    // A span without a last place means that single place. With one, the last is excluded: first 4
    // and last 11 cover places 4 to 10.
    requireReached(rank == span.first || (span.last && span.first <= rank && rank < *span.last));
    markClaimed(eventsState(request), row.type, row.id);
    give(request, row.rewards());
}

void buyLimited(Request& request, const db::GiftRecharge& row) {
    // This must stay a reference, because the increment below has to land in the player's state or
    // in the server's shared counts.
    auto& bought = row.isOwnLimit() ? eventsState(request).boughtToday : sharedBuys(request).sold;
    // Indexing creates a count of 0 for a row not yet bought today. A row without a day limit has
    // limit 0 and is therefore always refused.
    require(bought[row.id] < dayLimitOf(request.db(), row), "今日已卖完");
    ++bought[row.id];
    buy(request, row.consume, row.rewards());
    // So that the page shows what is left at once.
    request.reply(stateOf(request, EventType::limitedBuy));
}

void claimTier(Request& request, const db::GiftRecharge& row) {
    // Tiers are matched by price, not by row id: countRecharge stores the rmb of the largest tier
    // that a recharge reached.
    requireReached(std::ranges::count(eventsState(request).tiers, row.rmb) > 0);
    markClaimed(eventsState(request), row.type, row.id);
    give(request, row.rewards());
}

bool owns(const User& user, const std::string& code) {
    // The map's key is not the code; the code is in the id of the held entry, so the values have
    // to be searched.
    return std::ranges::any_of(user.heros, [&](const auto& held) { return held.second.id == code; });
}

// Gives the general to a player who lacks him and a material otherwise. The row is marked before
// the choice, so either outcome uses up the claim.
void claimHero(Request& request, const db::GiftRecharge& row) {
    EventsState& state = eventsState(request);
    requireReached(state.heroProgress >= row.consume);
    markClaimed(state, row.type, row.id);
    const db::Gun* general = request.db().guns.findById(row.guns);
    // A row whose general is not found also falls through to the material below.
    if (general && !owns(request.user(), general->code)) {
        PublicMethod::addHero(request.user(), request.db(), *general);
        return request.acknowledge(kGeneralGiven);
    }
    // One who has him already gets the first of the materials.
    const std::vector<Reward> instead(row.materials.begin(),
                                      row.materials.begin() + std::min<int>(1, row.materials.size()));
    // The list holds one material, or none when the row has none. It is granted without give(), so
    // no popup list is sent.
    request.requireRoom(instead);
    request.grant(instead);
}

/// The events whose rows are reached by the player's own values.
void claimThreshold(Request& request, const db::GiftRecharge& row) {
    const User& user = request.user();
    switch (row.type) {
        case EventType::rechargeRebate: requireReached(user.rechargeDiamond >= row.consume); break;
        case EventType::vipGift: requireReached(user.vipLv >= row.vipLv); break;
        // The optional goal is tested before it is read, so a row without one counts as not
        // reached. The login row below does the same.
        case EventType::levelReward: requireReached(row.playerLv && user.lv >= row.playerLv->goal); break;
        case EventType::loginReward: requireReached(row.landDays && user.accumulDay >= row.landDays->goal); break;
        // A type that has rows but no rule here is refused before anything is marked or given.
        default: refuse(FailType::ACTIVITY_ID_NOT_FOUND);
    }
    markClaimed(eventsState(request), row.type, row.id);
    give(request, row.rewards());
}

// The entry for every claim: it turns away events that are gone, finds the row, and hands over to
// the function that knows the event's condition.
void claim(Request& request, const msg::RecvGetRechargeActivityReward& order) {
    const auto type = static_cast<EventType>(order.type);
    require(!isGone(request, type), FailType::ACTIVITY_FINISH);
    // This has to come before rowOf, which would look for the step number among the row ids.
    if (type == EventType::growthFund) return claimFundStep(request, order.id);
    const db::GiftRecharge& row = rowOf(request, type, order.id);
    switch (type) {
        case EventType::mealEnergy: return claimMeal(request, row);
        case EventType::dailyDiscount: return claimDiscount(request, row);
        case EventType::heroEvent: return claimHero(request, row);
        case EventType::rechargeDays: return claimRechargeDays(request, row);
        case EventType::rank1:
        case EventType::rank2:
        case EventType::rank3: return claimRank(request, row);
        case EventType::limitedBuy: return buyLimited(request, row);
        case EventType::firstOfTier: return claimTier(request, row);
        // The rebate, VIP, level and login events end up here, as they need only a comparison with
        // the user's own values.
        default: return claimThreshold(request, row);
    }
}

void buyFund(Request& request, const msg::BuyGrowthFund& order) {
    require(order.type == static_cast<int>(EventType::growthFund), FailType::ACTIVITY_ID_NOT_FOUND);
    const auto rows = rowsOf(request.db(), EventType::growthFund);
    require(!rows.empty(), FailType::ACTIVITY_ID_NOT_FOUND);
    EventsState& state = eventsState(request);
    require(!state.fundBought, "已经购买过成长基金");
    // The VIP level and the price are both read from the first fund row, the same one whose steps
    // claimFundStep pays out.
    require(request.user().vipLv >= rows.front()->vipLv, fmt::format("等级不足VIP{}", rows.front()->vipLv));
    request.pay(Reward::diamond(rows.front()->growthFundPrice));
    state.fundBought = true;
    // The reply carries the flag just set as the second number of the fund's pair, 1 for bought.
    request.reply(stateOf(request, EventType::growthFund));
}

const Registration registration("eventClaims", [](Hooks& hooks) {
    hooks.on(claim);
    hooks.on(buyFund);
});

}  // namespace
}  // namespace ms::server::events
