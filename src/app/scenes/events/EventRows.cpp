/*
 * Builds the rows of one event page as plain values, from the gift table, the player's figures and
 * the record the server last sent for that event. eventRows picks the table rows of the asked type
 * and hands each to the builder for that type. A builder usually starts from rowOf or activityOf,
 * which set the key, the rewards and a claimed or pending state; it then adjusts the look and lets
 * settle decide whether the row is ready. Nothing here changes the player or the record, so the
 * rows are a snapshot that goes stale when either changes.
 */
#include "app/scenes/events/EventRows.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/db/Database.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

using db::EventType;

constexpr double kBigDigitPitch = 30;

constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array kMeals{"data/rechargeActivety/lunch.png", "data/rechargeActivety/dinner.png",
                            "data/rechargeActivety/nightSnack.png"};

using Piece = LinePiece;

bool isClaimed(const RechargeRecord& record, int id) {
    return std::ranges::count(record.ids, id) > 0;
}

/// Gold, diamonds, then the materials and the equipment, as the row lists them.
std::vector<Reward> ownRewards(const db::GiftRecharge& gift) {
    std::vector<Reward> all;
    if (gift.gold > 0) all.push_back(Reward::gold(gift.gold));
    if (gift.diamonds > 0) all.push_back(Reward::diamond(gift.diamonds));
    all.insert(all.end(), gift.materials.begin(), gift.materials.end());
    all.insert(all.end(), gift.equips.begin(), gift.equips.end());
    return all;
}

/// The row of the usual kind: keyed and claimed by its id, its strip what the popup shows.
EventRow rowOf(const db::GiftRecharge& gift, const RechargeRecord& record, TextLine title, std::vector<Reward> strip) {
    EventRow row;
    row.key = std::to_string(gift.id);
    row.claimId = gift.id;
    row.look.title = std::move(title);
    row.look.strip = std::move(strip);
    // Copied from the strip, so a builder that draws one big reward and passes an empty strip has
    // to fill the rewards itself afterwards.
    row.rewards = row.look.strip;
    row.state = isClaimed(record, gift.id) ? ClaimState::claimed : ClaimState::pending;
    return row;
}

/// A row of the activities that have their own row kind: a divider, and no amount of 1 labelled.
EventRow activityOf(const db::GiftRecharge& gift, const RechargeRecord& record, TextLine title,
                    std::vector<Reward> strip) {
    EventRow row = rowOf(gift, record, std::move(title), std::move(strip));
    row.look.divider = true;
    row.look.countsOne = false;
    return row;
}

/// Ready when reached, unless claimed; otherwise pending with that plate.
void settle(EventRow& row, bool reached, TextLine plate = {}) {
    // The claimed state read by rowOf wins over the goal, and the row then keeps the plate it had.
    // So the state has to be read from the record before this call.
    if (row.state == ClaimState::claimed) return;
    row.state = reached ? ClaimState::ready : ClaimState::pending;
    row.look.plate = std::move(plate);
}

TextLine words(std::string text) {
    return {Piece::words(std::move(text))};
}

/// "进度：", the player's value in red, "/" and the goal.
TextLine progressOf(int value, int goal) {
    return {Piece::words("进度："), Piece::red(std::to_string(value)), Piece::words(fmt::format("/{}", goal))};
}

// Turns a row into a purchase. A price of 0 passes the diamond check in RechargeScene::press for
// any balance of zero or more. Both pictures are overwritten, so a builder that wants another
// stamp sets it after this call.
void asOffer(EventRow& row, int price) {
    row.ready = EventAction::buy;
    row.price = price;
    row.look.readyPicture = "data/rechargeActivety/buy.png";
    row.look.stampPicture = "data/rechargeActivety/purchased.png";
}

EventRow rebate(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    const bool reached = user.rechargeDiamond >= gift.consume;
    EventRow row =
        rowOf(gift, record,
              {Piece::words("累计充值"), Piece::diamond(), Piece::words(fmt::format("{}可获得返利奖励", gift.consume))},
              ownRewards(gift));
    row.look.currency = CurrencyLook::alone;
    row.checksBag = true;
    if (!reached) {
        // The shortfall, not the goal: a goal of 500 with 320 recharged reads 180.
        row.look.hint = {Piece::words("再充"), Piece::diamond(),
                         Piece::words(fmt::format("{}可领", gift.consume - user.rechargeDiamond))};
        row.look.rechargeButton = true;
    }
    settle(row, reached);
    return row;
}

EventRow vipGift(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user, int place) {
    EventRow row = rowOf(gift, record, {}, ownRewards(gift));
    // The badge shows the row's place among the gifts of this type, counted from 1 by eventRows;
    // whether the row is ready depends on gift.vipLv instead.
    row.look.vipBadge = place;
    row.checksBag = true;
    settle(row, user.vipLv >= gift.vipLv, words("未达到"));
    return row;
}

EventRow levelReward(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    // A row with no level block reads as goal 0 with no rewards. With a goal of 20, a player of
    // level 18 gets a pending row with 18/20 on its plate.
    const int goal = gift.playerLv ? gift.playerLv->goal : 0;
    EventRow row = rowOf(gift, record, words(fmt::format("主角等级{}可获得冲级奖励", goal)),
                         gift.playerLv ? gift.playerLv->items : std::vector<Reward>{});
    settle(row, user.lv >= goal, progressOf(user.lv, goal));
    return row;
}

EventRow meal(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const db::HourSpan hours = gift.energyTime.value_or(db::HourSpan{});
    EventRow row = rowOf(gift, record, words(fmt::format("每日{}:00-{}:00可领取体力", hours.first, hours.last)), {});
    row.look.big = Reward::energy(gift.energy);
    row.look.bigPitch = kBigDigitPitch;
    row.rewards = {*row.look.big};
    // giftsLv counts from 1, so 1 picks lunch and 3 the night snack; outside the table findNth
    // gives null and the row has no meal picture.
    const char* const* picture = findNth(kMeals, gift.giftsLv);
    if (picture) row.look.mealPicture = *picture;
    // The server names the meal of the hour; the clock here does not decide.
    settle(row, infoAt(record, 1).id == gift.id, words("尚未开始"));
    return row;
}

EventRow loginReward(const db::GiftRecharge& gift, const RechargeRecord& record, const User& user) {
    const int goal = gift.landDays ? gift.landDays->goal : 0;
    EventRow row = rowOf(gift, record, words(fmt::format("累计登陆{}天", goal)),
                         gift.landDays ? gift.landDays->items : std::vector<Reward>{});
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
        // The claimed list holds the steps counted from 0, so the third step, at place 3, is sent
        // and looked up as 2.
        row.claimId = place - 1;
        row.look.title = words(fmt::format("主角等级{}可获领取", step.level));
        row.look.big = Reward::diamond(step.diamonds);
        row.look.bigPitch = kBigDigitPitch;
        row.rewards = {*row.look.big};
        row.state = isClaimed(record, row.claimId) ? ClaimState::claimed : ClaimState::pending;
        // Both the purchase and the level are needed. Without the purchase the plate says so, even
        // when the level is high enough; with it, the plate shows the progress.
        settle(row, bought && user.lv >= step.level, bought ? progressOf(user.lv, step.level) : words("尚未购买"));
        rows.push_back(std::move(row));
    }
}

EventRow dailyDiscount(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const int day = gift.equipsDiscount ? gift.equipsDiscount->goal : 0;
    // Days 1 to 9 have a numeral; for another, such as 10, findNth gives null and the title falls
    // back to digits.
    const char* const* numeral = findNth(kNumerals, day);
    EventRow row = rowOf(gift, record, words(fmt::format("第{}天充值", numeral ? *numeral : std::to_string(day))),
                         gift.equipsDiscount ? gift.equipsDiscount->items : std::vector<Reward>{});
    row.look.hint = {Piece::diamond(), Piece::words(fmt::format("{}  可享受优惠购买", gift.recharge))};
    row.look.offer = gift.equipsPrice;
    row.checksBag = true;
    // Has to come before goPicture is copied below, which takes the buy picture set here.
    asOffer(row, 0);
    // Taken once, as the page is built.
    const bool recharged = infoAt(record, 2).num >= gift.recharge;
    const int today = infoAt(record, 1).id;
    // A claimed offer keeps its stamp whatever day it is; without this return, the branch for
    // today would set it back to ready or pending.
    if (row.state == ClaimState::claimed) return row;
    if (today == day) {
        // The button stays; while the day's recharge is short it leads to the store.
        row.state = recharged ? ClaimState::ready : ClaimState::pending;
        row.look.rechargeButton = !recharged;
        row.look.goPicture = row.look.readyPicture;
    } else {
        // With today at 3, the row of day 5 reads as not yet started and that of day 2 as expired.
        settle(row, false, words(today < day ? "尚未开始" : "已过期"));
    }
    return row;
}

EventRow rechargeDays(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const int goal = gift.cumuDay ? gift.cumuDay->goal : 0;
    std::vector<Reward> strip = ownRewards(gift);
    if (gift.cumuDay) strip.insert(strip.end(), gift.cumuDay->items.begin(), gift.cumuDay->items.end());
    EventRow row = activityOf(gift, record, words(fmt::format("累计充值 {} 天 可享受优惠购买", goal)), strip);
    // Alone of these rows, the days' offer has no divider under its head.
    row.look.divider = false;
    row.look.offer = gift.equipsPrice;
    asOffer(row, gift.equipsPrice ? gift.equipsPrice->current : 0);
    // A bought offer of the days shows the claimed stamp, not the purchased one.
    row.look.stampPicture = EventRowLook{}.stampPicture;
    const int days = infoAt(record, 1).num;
    settle(row, days >= goal, words(fmt::format("进度:{}/{}", days, goal)));
    return row;
}

EventRow rankReward(const db::GiftRecharge& gift, const RechargeRecord& record) {
    const db::RankSpan span = gift.rank.value_or(db::RankSpan{});
    const std::string places = span.last ? fmt::format("{}-{}", span.first, *span.last) : std::to_string(span.first);
    EventRow row = activityOf(gift, record, words(fmt::format("排名{}可领取以下奖励", places)), ownRewards(gift));
    const int rank = infoAt(record, 2).num;
    // The end rank itself is outside the range.
    const bool inRange = rank == span.first || (span.last && span.first <= rank && rank < *span.last);
    // Wider than inRange: with a span of 4 to 10, rank 2 counts as ranked but is not in range, 9
    // is both and 10 is neither. It chooses the plate's words, not whether the row can be claimed.
    const bool ranked = rank == span.first || (rank > 0 && span.last && rank < *span.last);
    // An id of 0 in the first entry is read as the end of the ranking; until then even a rank
    // within the span stays pending.
    const bool ended = infoAt(record, 1).id == 0;
    settle(row, inRange && ended, ranked ? words("名次:") : words("未上榜"));
    // The number belongs to the plate, so it is set after settle has fixed the state, and just on
    // a pending row; a claimed or ready one keeps 0.
    if (ranked && row.state == ClaimState::pending) row.look.rank = rank;
    return row;
}

EventRow limitedBuy(const db::GiftRecharge& gift, const RechargeRecord& record) {
    // The entries are matched by the gift's id here, not by their place as infoAt does.
    const auto entry = std::ranges::find(record.info, gift.id, &RechargeCount::id);
    // A row that the server gave no count is shown as sold out.
    const int left = entry == record.info.end() ? 0 : entry->num;
    const char* scope = gift.isOwnLimit() ? "以下物品今日还剩" : "以下物品今日全服还剩";
    EventRow row = activityOf(gift, record, words(fmt::format("{}{} 次可购买", scope, left)), ownRewards(gift));
    asOffer(row, gift.consume);
    row.look.stampPicture.clear();
    row.look.priceBelow = gift.consume;
    // Bought any number of times a day, so never claimed.
    row.state = left > 0 ? ClaimState::ready : ClaimState::pending;
    // Written directly, because settle would leave a row found in the claimed list as it is. The
    // plate is set in both states but belongs to the pending one.
    row.look.plate = words("今日已卖完");
    return row;
}

EventRow firstOfTier(const db::GiftRecharge& gift, const RechargeRecord& record) {
    EventRow row = activityOf(
        gift, record,
        {Piece::words("首次充值"), Piece::diamond(), Piece::words(fmt::format("{}可多获得", gift.diamonds))}, {});
    row.look.big = Reward::diamond(gift.recharge);
    row.rewards = {*row.look.big};
    row.look.rechargeButton = true;
    row.pending = EventAction::rechargeDirect;
    // The tier is reached once the record has an entry whose id equals the gift's rmb; the entry's
    // count is not looked at.
    settle(row, std::ranges::count(record.info, gift.rmb, &RechargeCount::id) > 0);
    return row;
}

}  // namespace

// A diamond piece has no text and adds nothing, while a red one counts as words: the progress line
// of 3 out of 5 gives 进度：3/5.
std::string plainText(const TextLine& line) {
    std::string text;
    for (const LinePiece& piece : line) text += piece.text;
    return text;
}

const RechargeRecord& eventRecord(const User& user, db::EventType type) {
    // Static, so that the reference handed out for an event with no record stays valid after the
    // return.
    static const RechargeRecord none;
    const auto found = user.rechargeActivity.find(static_cast<int>(type));
    return found == user.rechargeActivity.end() ? none : found->second;
}

// Returns a copy, which lets a missing place be answered with a fresh zero entry; the builders can
// read places 1 and 2 without checking the size first.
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
            case EventType::rechargeDays: rows.push_back(rechargeDays(gift, record)); break;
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
