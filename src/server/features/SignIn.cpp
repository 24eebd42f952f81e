// The monthly sign-in: one reward a day, doubled from the day's VIP level, and five boxes for the days signed in
// the month. All of it starts again on the first of a month.

#include "app/db/MissionRows.h"
#include "app/net/messages/Missions.h"
#include "app/rules/Bag.h"
#include "engine/base/OneBased.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

// Sets the size of the box flags and the highest box number that a request may name.
constexpr int kBoxes = 5;

// Month 0 matches no real month, so the first use fills the empty vectors. Reach the flags through
// signState, which makes sure that they have their size.
struct SignState {
    static constexpr auto kName = "signIn";

    /// The month that the flags belong to, as year * 100 + month.
    int month = 0;
    // One flag for each day of the month, 1 once signed; read with nth, so day 1 is the first.
    std::vector<int> days;
    std::vector<int> boxes;
    MS_FIELDS(month, days, boxes)
};

// March 2024 gives 202403. With the year in it, the same month a year later counts as new.
int monthOf(const Date& date) {
    return date.year * 100 + date.month;
}

/// The flags of this month, begun afresh when the month has turned.
SignState& signState(Request& request) {
    SignState& state = request.state<SignState>();
    const Date today = request.today();
    // Boxes left unopened are lost here along with the old days.
    if (state.month != monthOf(today))
        state = {monthOf(today), std::vector<int>(today.daysInMonth()), std::vector<int>(kBoxes)};
    return state;
}

// Rows are matched by month and day without the year, so the same table serves every year. The
// result is null on a day that has no row.
const db::DayCheck* todaysRow(Request& request) {
    const Date today = request.today();
    for (const db::DayCheck& row : request.db().dayCheck) {
        if (row.dayCheckDate.month == today.month && row.dayCheckDate.day == today.day) return &row;
    }
    return nullptr;
}

const db::CheckBox* boxRow(Request& request, int box) {
    return request.db().check.find(db::CheckBox::keyOf(request.today().month, box));
}

// The days need not follow one another: signing on the 1st, 4th and 9th counts as 3.
int signedDays(const SignState& state) {
    return static_cast<int>(std::ranges::count(state.days, 1));
}

// A box without a row this month is not ready. One that asks for 7 days is ready from the seventh
// signed day until it is opened.
bool boxReady(Request& request, const SignState& state, int box) {
    const db::CheckBox* row = boxRow(request, box);
    return row && nth(state.boxes, box) == 0 && signedDays(state) >= row->checkDays;
}

/// The rewards that wait, for the hub's badge.
void countWaiting(Request& request) {
    // Goes through signState, so a turned month is reset before counting. The sum runs from 0 to
    // 6: today's reward and one for each ready box.
    SignState& state = signState(request);
    int waiting = todaysRow(request) && nth(state.days, request.today().day) == 0 ? 1 : 0;
    for (int box = 1; box <= kBoxes; ++box) waiting += boxReady(request, state, box);
    request.user().itemType = waiting;
}

void tellSignIn(Request& request, const msg::RevEnterSign&) {
    SignState& state = signState(request);
    const Date today = request.today();
    // The date goes out as month, day and two-digit year: 5 March 2024 becomes "03/05/24".
    request.reply(msg::SendSignInfo{state.days, state.boxes, signedDays(state),
                                    fmt::format("{:02}/{:02}/{:02}", today.month, today.day, today.year % 100)});
}

// Equipment needs free room for every piece, while a material needs just some free room, whatever
// its count.
void requireRoomFor(Request& request, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        if (reward.kind == RewardKind::equipment)
            require(PublicMethod::judgeEquipBag(request.user(), request.db()) >= reward.count,
                    FailType::EQUIP_BAG_SIZE);
        if (reward.kind == RewardKind::material)
            require(PublicMethod::judgeMaterialBag(request.user(), request.db()) > 0, FailType::ITEM_BAG_SIZE);
    }
}

void signToday(Request& request, const msg::ReceiveSignReward& order) {
    const db::DayCheck& row = found(todaysRow(request), "今天没有签到奖励");
    require(order.dayCode == row.dayCheckID, "只能领取今天的签到奖励");
    SignState& state = signState(request);
    // A reference into the stored flags: setting it to 1 below is what records the day.
    int& today = nth(state.days, request.today().day);
    require(today == 0, "今天已经签到过了");

    // A copy, so that doubling leaves the table's row as it is. Without a VIP level in the row
    // nothing is doubled; otherwise 20 becomes 40 from that level on. This comes before the room
    // check, which must see the final count.
    Reward reward = row.dayReward;
    if (row.rewardDoubleVip && request.user().vipLv >= *row.rewardDoubleVip) reward.count *= 2;
    requireRoomFor(request, {reward});
    request.grant(reward);
    today = 1;
    countWaiting(request);
}

void openBox(Request& request, const msg::ReceiveCumulativeSignReward& order) {
    // Keeps the box number within the flags before nth uses it.
    require(order.type >= 1 && order.type <= kBoxes, FailType::SYSTEM_ERROR);
    const db::CheckBox& row = found(boxRow(request, order.type), FailType::SYSTEM_ERROR);
    // The client sends the row's id as text, which must belong to this month's row for that box.
    require(order.code == std::to_string(row.id), FailType::SYSTEM_ERROR);
    SignState& state = signState(request);
    require(nth(state.boxes, order.type) == 0, "这个宝箱已经领取过了");
    // With 7 days asked for and 5 signed, the refusal names the 2 that are missing.
    require(signedDays(state) >= row.checkDays, fmt::format("还差{}天", row.checkDays - signedDays(state)));

    requireRoomFor(request, row.rewards());
    request.grant(row.rewards());
    nth(state.boxes, order.type) = 1;
    // Counted after the flag is set, so that the badge drops the box just opened.
    countWaiting(request);
}

const Registration registration("signIn", [](Hooks& hooks) {
    // A new day brings a new reward and may turn the month, so the badge is counted again.
    hooks.onNewDay(countWaiting);
    hooks.on(tellSignIn);
    hooks.on(signToday);
    hooks.on(openBox);
});

}  // namespace
}  // namespace ms::server
