/*
 * Shows up to six players from a list of its own and carries out what a row asks for: adding the
 * player or giving him energy. Both send a request, and the reply, bound to this panel, updates
 * the local data and redraws every row from it. When the friend list is full, an add first goes
 * through a confirmed purchase of a larger limit and then joins the ordinary add. A new friend is
 * also written into the user's record before the owner's callback runs.
 */
#include "app/scenes/friends/PlayersPanel.h"

#include <fmt/format.h>

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/System.h"
#include "app/scenes/friends/FriendRow.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr Size kPanel{1140, 520};
constexpr int kMostShown = 6;
constexpr int kRowsAColumn = 3;
constexpr Vec2 kFirstRow{-280, 120};
constexpr double kColumnPitch = 560;
constexpr double kRowPitch = 120;

}  // namespace

PlayersPanel::PlayersPanel(MyApp& app, std::vector<FriendRecord> players, bool friends, std::function<void()> added)
    : app_(app), players_(std::move(players)), friends_(friends), added_(std::move(added)) {
    addFrame(friends_ ? "查找结果" : "推荐好友", kPanel);
    rows_ = Node::add<Node>();
    drawRows();
}

void PlayersPanel::drawRows() {
    rows_->removeChildren();
    const int shown = std::min<int>(kMostShown, static_cast<int>(players_.size()));
    for (int slot = 0; slot < shown; ++slot) {
        const FriendRecord& player = players_[slot];
        // The integer division picks the column and the remainder the row: slot 4 gives column 1,
        // row 1, so x = -280 + 560 = 280 and y = 120 - 120 = 0.
        const Vec2 at{kFirstRow.x + slot / kRowsAColumn * kColumnPitch, kFirstRow.y - slot % kRowsAColumn * kRowPitch};
        // The actions hold copies of the id and the record, so they don't depend on the loop's
        // references once this method has returned.
        const FriendRow::Actions actions{.give = [this, id = player.friendID] { give(id); },
                                         .add = [this, player] { add(player); }};
        const auto mode = friends_ ? FriendRow::Mode::friends : FriendRow::Mode::stranger;
        rows_->add<FriendRow>(app_, player, slot + 1, mode, addedIds_.contains(player.friendID), actions)
            .named("playerRow")
            .at(at);
    }
}

void PlayersPanel::add(const FriendRecord& player) {
    const User& user = app_.user();
    if (user.quantity < user.maxSize) return sendAdd(player);
    const db::Globle& globle = *app_.db().globle;
    const auto text =
        fmt::format("你的好友上限已满，是否扩充{}名好友上限？需花费{}钻石", globle.expansionNum, globle.expansionCost);
    app_.confirm(text, [this, player] {
        playSound("ready", "gasOk");
        // The add waits for the expansion's reply; sent alongside it, it could still meet the old
        // limit.
        app_.send(msg::ExpandFriendLimit{}, waitFor<msg::ExpandFriendLimitResult>(10s))
            .onReply<msg::ExpandFriendLimitResult>(
                *this, [this, player](const msg::ExpandFriendLimitResult&) { sendAdd(player); });
    });
}

void PlayersPanel::sendAdd(const FriendRecord& player) {
    app_.send(msg::AddGameFriend{player.friendID, player.friendName, player.headicon},
              waitFor<msg::AddGameFriendResult>(10s))
        .onReply<msg::AddGameFriendResult>(*this, [this, player](const msg::AddGameFriendResult& result) {
            User& user = app_.editUser();
            // The id has to be in the set before drawRows, which reads it to mark the row as
            // added.
            addedIds_.insert(player.friendID);
            ++user.quantity;
            // A place past the end of the list counts the friend without guessing where he stands.
            if (result.friendNum && *result.friendNum >= 1 &&
                *result.friendNum <= static_cast<int>(user.GEnergyfriend.size()) + 1) {
                FriendRecord record = player;
                record.isGetEnergy = result.isGetEnergy;
                // The server counts places from 1. With four friends, place 1 inserts at the front
                // and place 5 appends; 6 is turned away by the check above.
                user.GEnergyfriend.insert(user.GEnergyfriend.begin() + (*result.friendNum - 1), record);
            }
            drawRows();
            added_();
        });
}

void PlayersPanel::give(const std::string& id) {
    app_.send(msg::ActionId{19});
    app_.send(msg::GiveGasToFriend{id, 2}, waitFor<msg::GiveGasToFriendResult>(10s))
        .onReply<msg::GiveGasToFriendResult>(*this, [this, id](const msg::GiveGasToFriendResult&) {
            for (FriendRecord& player : players_) {
                // The new state goes into the panel's own list, because drawRows builds the rows
                // from there.
                if (player.friendID == id) player.isGetEnergy = 1;
            }
            drawRows();
        });
}

}  // namespace ms
