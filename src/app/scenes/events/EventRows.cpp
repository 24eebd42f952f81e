#include "app/scenes/events/EventRows.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/db/Database.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

using db::EventType;

constexpr Size kRowSize{920, 130};
constexpr double kTextWidth = 250;
constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array kMeals{"午餐", "晚餐", "夜宵"};

bool isClaimed(const RechargeRecord& record, int id) {
    return std::ranges::count(record.ids, id) > 0;
}

/// The row of the usual kind: keyed and claimed by its id.
EventRow rowOf(const db::GiftRecharge& gift, const RechargeRecord& record, std::string title, std::string note = {}) {
    EventRow row;
    row.key = std::to_string(gift.id);
    row.claimId = gift.id;
    row.look = {.size = kRowSize,
                .title = std::move(title),
                .note = std::move(note),
                .rewards = gift.rewards(),
                .textWidth = kTextWidth};
    row.rewards = row.look.rewards;
    row.state = isClaimed(record, gift.id) ? ClaimState::claimed : ClaimState::pending;
    return row;
}

/// Ready when reached, unless claimed; otherwise pending with that progress.
void settle(EventRow& row, bool reached, std::string progress = {}) {
    if (row.state == ClaimState::claimed) return;
    row.state = reached ? ClaimState::ready : ClaimState::pending;
    row.look.progress = std::move(progress);
}

std::string progressOf(int value, int goal) {
    return fmt::format("进度：{}/{}", value, goal);
}

std::string priceNote(const std::optional<db::OfferPrice>& price) {
    return price ? fmt::format("原价：{}  现价：{}", price->full, price->current) : std::string{};
}

void asOffer(EventRow& row, int price) {
    row.ready = EventAction::buy;
    row.price = price;
    row.look.claimCaption = "购买";
    row.look.claimedCaption = "已购买";
}

EventRow rebate(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    const bool reached = user.rechargeDiamond >= gift.consume;
    EventRow row = rowOf(gift, record, fmt::format("累计充值{}", gift.consume),
                         reached ? "可获得返利奖励" : fmt::format("再充{}可领", gift.consume - user.rechargeDiamond));
    row.checksBag = true;
    row.look.goCaption = "充值";
    settle(row, reached);
    return row;
}

EventRow vipGift(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user, int place) {
    EventRow row = rowOf(gift, record, fmt::format("VIP{}", place), "专属礼包");
    row.checksBag = true;
    settle(row, user.vipLv >= gift.vipLv, "未达到");
    return row;
}

EventRow levelReward(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    const int goal = gift.playerLv ? gift.playerLv->goal : 0;
    EventRow row = rowOf(gift, record, fmt::format("主角等级{}", goal), "可获得冲级奖励");
    settle(row, user.lv >= goal, progressOf(user.lv, goal));
    return row;
}

EventRow meal(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const db::HourSpan hours = gift.energyTime.value_or(db::HourSpan{});
    const char* const* name = findNth(kMeals, gift.giftsLv);
    EventRow row =
        rowOf(gift, record, name ? *name : "体力", fmt::format("每日{}:00-{}:00可领取体力", hours.first, hours.last));
    // The server names the meal of the hour; the clock here does not decide.
    settle(row, infoAt(record, 1).id == gift.id, "尚未开始");
    return row;
}

EventRow loginReward(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    const int goal = gift.landDays ? gift.landDays->goal : 0;
    EventRow row = rowOf(gift, record, fmt::format("累计登陆{}天", goal));
    row.checksBag = true;
    settle(row, user.accumulDay >= goal, progressOf(user.accumulDay, goal));
    return row;
}

void fundSteps(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user,
               std::vector<EventRow>& rows) {
    const bool bought = infoAt(record, 1).num != 0;
    for (int place = 1; place <= std::ssize(gift.growthFund); ++place) {
        const db::FundStep& step = nth(gift.growthFund, place);
        EventRow row;
        row.key = fmt::format("{}{}", gift.id, place);
        row.claimId = place - 1;
        row.rewards = {Reward::diamond(step.diamonds)};
        row.look = {.size = kRowSize,
                    .title = fmt::format("主角等级{}", step.level),
                    .note = "可获领取",
                    .rewards = row.rewards,
                    .textWidth = kTextWidth};
        row.state = isClaimed(record, row.claimId) ? ClaimState::claimed : ClaimState::pending;
        settle(row, bought && user.lv >= step.level, bought ? progressOf(user.lv, step.level) : "尚未购买");
        rows.push_back(std::move(row));
    }
}

EventRow dailyDiscount(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const int day = gift.equipsDiscount ? gift.equipsDiscount->goal : 0;
    const char* const* numeral = findNth(kNumerals, day);
    EventRow row = rowOf(gift, record, fmt::format("第{}天充值", numeral ? *numeral : std::to_string(day)),
                         fmt::format("{}钻石  可享受优惠购买\n{}", gift.recharge, priceNote(gift.equipsPrice)));
    row.checksBag = true;
    asOffer(row, 0);
    const int today = infoAt(record, 1).id;
    if (row.state == ClaimState::claimed) return row;
    if (today == day) {
        const bool recharged = infoAt(record, 2).num >= gift.recharge;
        row.look.goCaption = "充值";
        settle(row, recharged, fmt::format("今日已充{}", infoAt(record, 2).num));
    } else {
        settle(row, false, today < day ? "尚未开始" : "已过期");
    }
    return row;
}

EventRow rechargeDays(const db::GiftRecharge& gift, const RechargeRecord& record, const User&) {
    const int goal = gift.cumuDay ? gift.cumuDay->goal : 0;
    EventRow row = rowOf(gift, record, fmt::format("累计充值 {} 天", goal),
                         fmt::format("可享受优惠购买\n{}", priceNote(gift.equipsPrice)));
    asOffer(row, gift.equipsPrice ? gift.equipsPrice->current : 0);
    const int days = infoAt(record, 1).num;
    settle(row, days >= goal, fmt::format("进度:{}/{}", days, goal));
    return row;
}

EventRow rankReward(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const db::RankSpan span = gift.rank.value_or(db::RankSpan{});
    const std::string places = span.last ? fmt::format("{}-{}", span.first, *span.last) : std::to_string(span.first);
    EventRow row = rowOf(gift, record, "排名" + places, "可领取以下奖励");
    const int rank = infoAt(record, 2).num;
    // The end rank itself is outside the range.
    const bool inRange = rank == span.first || (span.last && span.first <= rank && rank < *span.last);
    const bool ranked = rank == span.first || (rank > 0 && span.last && rank < *span.last);
    const bool ended = infoAt(record, 1).id == 0;
    settle(row, inRange && ended, ranked ? fmt::format("名次:{}", rank) : "未上榜");
    return row;
}

EventRow limitedBuy(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const auto entry = std::ranges::find(record.info, gift.id, &RechargeCount::id);
    // A row that the server gave no count is shown as sold out.
    const int left = entry == record.info.end() ? 0 : entry->num;
    const char* scope = gift.isOwnLimit() ? "以下物品今日还剩" : "以下物品今日全服还剩";
    EventRow row = rowOf(gift, record, gift.isOwnLimit() ? "每日限购" : "全服限购",
                         fmt::format("{}{} 次可购买\n价格：{}钻石", scope, left, gift.consume));
    asOffer(row, gift.consume);
    // Bought any number of times a day, so never claimed.
    row.state = left > 0 ? ClaimState::ready : ClaimState::pending;
    row.look.progress = "今日已卖完";
    return row;
}

EventRow firstOfTier(const db::GiftRecharge& gift, const RechargeRecord& record) {
    EventRow row = rowOf(gift, record, fmt::format("首次充值{}", gift.diamonds), "可多获得");
    row.look.goCaption = "充值";
    row.pending = EventAction::rechargeDirect;
    settle(row, std::ranges::count(record.info, gift.rmb, &RechargeCount::id) > 0);
    return row;
}

}  // namespace

const RechargeRecord& eventRecord(const User& user, db::EventType type) {
    static const RechargeRecord none;
    const auto found = user.rechargeActivity.find(static_cast<int>(type));
    return found == user.rechargeActivity.end() ? none : found->second;
}

RechargeCount infoAt(const RechargeRecord& record, int place) {
    const RechargeCount* entry = findNth(record.info, place);
    return entry ? *entry : RechargeCount{};
}

std::vector<EventRow> eventRows(db::EventType type, const User& user, const Database& database) {
    const RechargeRecord& record = eventRecord(user, type);
    std::vector<EventRow> rows;
    int place = 0;
    for (const db::GiftRecharge& gift : database.giftRecharge) {
        if (gift.type != type) continue;
        ++place;
        switch (type) {
            case EventType::rechargeRebate: rows.push_back(rebate(gift, record, user)); break;
            case EventType::vipGift: rows.push_back(vipGift(gift, record, user, place)); break;
            case EventType::levelReward: rows.push_back(levelReward(gift, record, user)); break;
            case EventType::mealEnergy: rows.push_back(meal(gift, record)); break;
            case EventType::loginReward: rows.push_back(loginReward(gift, record, user)); break;
            case EventType::growthFund: fundSteps(gift, record, user, rows); break;
            case EventType::dailyDiscount: rows.push_back(dailyDiscount(gift, record)); break;
            case EventType::heroEvent: break;
            case EventType::rechargeDays: rows.push_back(rechargeDays(gift, record, user)); break;
            case EventType::rank1:
            case EventType::rank2:
            case EventType::rank3: rows.push_back(rankReward(gift, record)); break;
            case EventType::limitedBuy: rows.push_back(limitedBuy(gift, record)); break;
            case EventType::firstOfTier: rows.push_back(firstOfTier(gift, record)); break;
        }
    }
    return rows;
}

}  // namespace ms
