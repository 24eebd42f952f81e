/*
 * Shows the one player of a search reply, which the scene keeps as its own copy and draws from. A
 * further search from here replaces that copy instead of opening another scene.
 */
#include "app/scenes/friends/SearchFriendScene.h"

#include <utility>

#include "app/core/MyApp.h"

namespace ms {
namespace {

constexpr int kNotAFriend = 0;
constexpr int kAFriend = 1;

}  // namespace

SearchFriendScene::SearchFriendScene(MyApp& app, msg::FindFriendResult found)
    : PlayersScene(app, kName), found_(std::move(found)) {
    redraw();
}

/// A reply that is neither a friend nor a stranger has no row.
void SearchFriendScene::redraw() {
    // Drawing an empty list also clears the row of an earlier search.
    if (found_.isadd != kNotAFriend && found_.isadd != kAFriend) return drawRows({}, false);
    drawRows({found_.friendInfo}, found_.isadd == kAFriend);
}

void SearchFriendScene::onRecv(const Message& message) {
    PlayersScene::onRecv(message);
    if (const auto found = message.as<msg::FindFriendResult>()) {
        found_ = *found;
        return redraw();
    }
    if (const auto given = message.as<msg::GiveGasToFriendResult>()) {
        // The copy is marked only when the gift went to the player shown, and before the redraw
        // that reads it.
        if (given->friendID == found_.friendInfo.friendID) found_.friendInfo.isGetEnergy = 1;
        redraw();
    }
}

}  // namespace ms
