// Game friends among real and bot players: lists, search, recommendations, the limit, and daily energy gifts.

#include <algorithm>
#include <limits>

#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/Friends.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "engine/base/Text.h"
#include "server/Amounts.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

// Also the most friends that one use of the test command may add.
constexpr int kStartingLimit = 20;
// Limits what a player gives in a day, not what he collects.
constexpr int kGiftsADay = 10;
constexpr int kGiftEnergy = 2;
constexpr int kRecommended = 6;
/// The server sends the whole list with the first page, so a later page holds nobody; the client shows it six rows
/// at a time.
constexpr int kRowsAPage = 6;

// Energy waiting from one giver, named by player id. A giver has at most one entry, because
// giveGas looks for an earlier one before it adds.
struct Gift {
    std::string from;
    int gas = 0;
    MS_FIELDS(from, gas)
};

struct FriendsState {
    static constexpr auto kName = "friends";

    int limit = kStartingLimit;
    // Ids of the friends given to since the last new day. They are kept apart from the friend
    // list, so removing a friend and adding him again does not allow a second gift.
    std::vector<std::string> givenToday;
    std::vector<Gift> waiting;
    MS_FIELDS(limit, givenToday, waiting)
};

/// The list itself is the record's, where the endless leaderboard reads it.
bool isFriend(const User& user, const std::string& id) {
    return std::ranges::find(user.GEnergyfriend, id, &FriendRecord::friendID) != user.GEnergyfriend.end();
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The record describes the other player, but isGetEnergy speaks of the viewer: it is 1 when the
// viewer has already given to that player today. chapterID is the last key of the player's tasks,
// or 0 when there are none.
FriendRecord recordOf(const Player& other, const FriendsState& own) {
    const User& user = other.user;
    return {.friendID = other.id(),
            .friendName = user.name,
            .lv = user.lv,
            .power = static_cast<int>(user.power),
            .chapterID = user.task.empty() ? 0 : user.task.rbegin()->first,
            .headicon = user.pic,
            .isGetEnergy = contains(own.givenToday, other.id()) ? 1 : 0};
}

int pagesOf(int count) {
    // Rounds up: 0 friends make 0 pages, 6 make 1, and 7 make (7 + 5) / 6 = 2.
    return (count + kRowsAPage - 1) / kRowsAPage;
}

// Rows are built from the players as they are now, and the stored records serve only for their
// ids. The totals are filled in for every type and page, even when the rows stay empty.
void sendList(Request& request, const msg::ReqFriendInfo& order) {
    const FriendsState& state = request.state<FriendsState>();
    msg::SendFriendInfo list;
    // There are no platform friends here: that list stays empty.
    if (order.type != 1 && order.pageNum == 0) {
        for (const FriendRecord& known : request.user().GEnergyfriend) {
            // A friend who can no longer be found gets no row, yet still counts in the quantity
            // and the pages below.
            if (const Player* other = request.findPlayer(known.friendID))
                list.friendInfoList.push_back(recordOf(*other, state));
        }
    }
    const int count = static_cast<int>(request.user().GEnergyfriend.size());
    list.allPageNum = pagesOf(count);
    list.surPlusNum = kGiftsADay - static_cast<int>(state.givenToday.size());
    // A flag, not a count: the client clears it only when the last gift is collected.
    list.isHaveEnergy = state.waiting.empty() ? 0 : 1;
    list.quantity = count;
    list.maxSize = state.limit;
    request.withoutAck();
    request.reply(std::move(list));
}

void sendOne(Request& request, const msg::ReqOneFriendInfo& order) {
    const Player& other = found(request.findPlayer(order.friendID), FailType::NO_FRIEND);
    std::vector<TeamMember> team;
    for (const Seat seat : kSeats) {
        const Hero* hero = other.user.heroAt(seat);
        const db::Gun* row = hero ? request.db().guns.find(hero->id) : nullptr;
        // A seat without a hero, or with one whose row is missing, still adds an empty member, so
        // that each place in the list keeps matching its seat.
        team.push_back(row ? TeamMember{row->id, hero->lv, hero->star, hero->gradeIndex} : TeamMember{});
    }
    request.reply(msg::SendOneFriendInfo{recordOf(other, request.state<FriendsState>()), team});
}

// A gift needs a friend, at most one a day to each, and a place among the day's ten. Nothing is
// taken from the giver's own energy.
void giveGas(Request& request, const msg::GiveGasToFriend& order) {
    FriendsState& state = request.state<FriendsState>();
    require(isFriend(request.user(), order.friendID), FailType::GIVE_GAS_TO_FRIEND);
    require(!contains(state.givenToday, order.friendID), "今天已经赠送过这位好友了");
    require(std::ssize(state.givenToday) < kGiftsADay, FailType::GIVE_GAS_COUNTS);
    state.givenToday.push_back(order.friendID);
    const Player& other = found(request.findPlayer(order.friendID), FailType::GIVE_GAS_TO_FRIEND);
    if (other.isBot()) {
        // Bots return the favour at once, so that a player with only bots for friends has gifts to collect.
        if (std::ranges::find(state.waiting, order.friendID, &Gift::from) == state.waiting.end())
            state.waiting.push_back({order.friendID, kGiftEnergy});
    } else {
        // The gift goes into the receiver's state, under the giver's id. Gifts left uncollected
        // add up in one entry: 2 today and 2 tomorrow wait as 4. A bot's return gift does not grow
        // this way; while one waits, no other is added.
        auto& theirs = request.editPlayer(order.friendID).states.edit<FriendsState>().waiting;
        const auto earlier = std::ranges::find(theirs, request.player().id(), &Gift::from);
        if (earlier == theirs.end())
            theirs.push_back({request.player().id(), kGiftEnergy});
        else
            earlier->gas = cappedSum(earlier->gas, kGiftEnergy);
    }
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::energyGiven);
    request.reply(msg::GiveGasToFriendResult{order.friendID, kGiftsADay - static_cast<int>(state.givenToday.size())});
}

void sendGifts(Request& request, const msg::ReqGiveGasInfo&) {
    msg::SendGiveGasInfo info;
    for (const Gift& gift : request.state<FriendsState>().waiting) {
        // A giver who no longer exists leaves the name and picture blank, but the gift is listed
        // and can still be collected.
        const Player* giver = request.findPlayer(gift.from);
        info.giveGasList.push_back(
            {gift.from, giver ? giver->user.name : std::string{}, gift.gas, giver ? giver->user.pic : std::string{}});
    }
    request.withoutAck();
    request.reply(std::move(info));
}

/// Each gift is collected once: a second request for it is refused whole.
void collectGas(Request& request, const msg::GetFriendGiveGas& order) {
    FriendsState& state = request.state<FriendsState>();
    require(!order.friendID.empty(), FailType::SYSTEM_ERROR);
    WideAmount energy = 0;
    for (const std::string& id : order.friendID) {
        const auto gift = std::ranges::find(state.waiting, id, &Gift::from);
        require(gift != state.waiting.end(), "这份能量已经领取过了");
        energy += gift->gas;
        // Erased as soon as it is counted, so an id repeated within one order is not found the
        // second time. The amount has to be read before this, as erasing ends the iterator.
        state.waiting.erase(gift);
    }
    request.grant(Reward::energy(cappedAmount(energy)));
}

// Takes players in the order everyone() gives them, leaving out the player himself and his
// friends, and stops at the wanted number. The local list hides the helper function found, which
// therefore cannot be called by that name in here.
std::vector<FriendRecord> strangers(Request& request, int most) {
    const FriendsState& state = request.state<FriendsState>();
    std::vector<FriendRecord> found;
    const std::string& own = request.player().id();
    for (const Player* other : request.everyone()) {
        if (std::ssize(found) >= most) break;
        if (other->id() != own && !isFriend(request.user(), other->id())) found.push_back(recordOf(*other, state));
    }
    return found;
}

void recommend(Request& request, const msg::RecommendFriend&) {
    // All strangers are gathered before the draw; stopping at six would offer the same first
    // players each time.
    std::vector<FriendRecord> candidates = strangers(request, std::numeric_limits<int>::max());
    // A draw without repeats: the first few places of a shuffle.
    for (int i = std::ssize(candidates) - 1; i > 0; --i)
        std::swap(candidates[i], candidates[request.random().between(0, i)]);
    // The test matters because resize on a shorter list would fill it up with blank records.
    if (std::ssize(candidates) > kRecommended) candidates.resize(kRecommended);
    request.withoutAck();
    request.reply(msg::RecommendFriendResult{std::move(candidates)});
}

void find(Request& request, const msg::FindFriend& order) {
    // Spaces around a typed id are dropped before the search, and the same trimmed id is used for
    // the friendship flag.
    const std::string id(trim(order.friendID));
    const Player* other = request.findPlayer(id);
    require(other && other->id() != request.player().id(), "没有找到这名玩家");
    const FriendsState& state = request.state<FriendsState>();
    request.reply(msg::FindFriendResult{recordOf(*other, state), isFriend(request.user(), id) ? 1 : 0});
}

// Friendship is one-sided: only the asking player's list grows, and the other is neither asked nor
// told here.
void add(Request& request, const msg::AddGameFriend& order) {
    FriendsState& state = request.state<FriendsState>();
    require(order.friendID != request.player().id() && request.findPlayer(order.friendID), FailType::NO_FRIEND);
    auto& friends = request.user().GEnergyfriend;
    require(!isFriend(request.user(), order.friendID), "对方已经是你的好友了");
    // Strictly below the limit, so with a limit of 20 the twentieth friend is accepted and the
    // next refused.
    require(std::ssize(friends) < state.limit, "好友数量已达上限");
    friends.push_back(recordOf(found(request.findPlayer(order.friendID), FailType::NO_FRIEND), state));
    request.reply(
        msg::AddGameFriendResult{static_cast<int>(friends.size()), contains(state.givenToday, order.friendID) ? 1 : 0});
}

void remove(Request& request, const msg::DelGameFriend& order) {
    require(!order.deleteItem.empty(), FailType::SYSTEM_ERROR);
    // Every id is checked before any is erased, so one stranger among them leaves the list whole.
    // An id named twice does no harm, since the erasing only asks whether a friend is among those
    // named.
    for (const std::string& id : order.deleteItem) require(isFriend(request.user(), id), FailType::NO_FRIEND);
    std::erase_if(request.user().GEnergyfriend,
                  [&](const FriendRecord& known) { return contains(order.deleteItem, known.friendID); });
}

void expand(Request& request, const msg::ExpandFriendLimit&) {
    const db::Globle& globle = *request.db().globle;
    request.pay(Reward::diamond(globle.expansionCost));
    FriendsState& state = request.state<FriendsState>();
    // The payment comes first, so the limit grows only once the diamonds are paid; the capped sum
    // keeps repeated purchases from overflowing it.
    state.limit = cappedSum(state.limit, globle.expansionNum);
    request.withoutAck();
    request.reply(msg::ExpandFriendLimitResult{state.limit});
}

/// friends COUNT: makes friends of that many more players, bots first.
void befriend(Request& request, Arguments& arguments) {
    const int count = arguments.number(1, kStartingLimit);
    auto& friends = request.user().GEnergyfriend;
    // The strangers are gathered as copies before the first is added, so the growing friend list
    // does not disturb the loop. With fewer strangers than COUNT, all of them are added.
    for (const FriendRecord& stranger : strangers(request, count)) {
        require(std::ssize(friends) < request.state<FriendsState>().limit, "好友数量已达上限");
        friends.push_back(stranger);
    }
}

// Only the record of gifts given is cleared. Gifts still waiting stay collectable, and a bought
// limit remains.
void newDay(Request& request) {
    request.state<FriendsState>().givenToday.clear();
}

const Registration registration("friends", [](Hooks& hooks) {
    hooks.onNewDay(newDay);
    hooks.on(sendList);
    hooks.on(sendOne);
    hooks.on(giveGas);
    hooks.on(sendGifts);
    hooks.on(collectGas);
    hooks.on(recommend);
    hooks.on(find);
    hooks.on(add);
    hooks.on(remove);
    hooks.on(expand);
    hooks.command("friends COUNT", befriend);
});

}  // namespace
}  // namespace ms::server
