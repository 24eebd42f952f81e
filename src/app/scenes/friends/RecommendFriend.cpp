/*
 * Fills the shared player screen with the recommended players kept in the user's data and asks for
 * others on request. New recommendations redraw the rows in place, while a search result leaves
 * for the search screen and takes the found player along.
 */
#include "app/scenes/friends/RecommendFriend.h"

#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Friends.h"
#include "app/scenes/friends/SearchFriendScene.h"
#include "app/user/User.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

}  // namespace

RecommendFriend::RecommendFriend(MyApp& app) : PlayersScene(app, kName) {
    add<Button>("data/friend/refresh.png", "data/friend/refresh_down.png").named("refresh").at(680, 640).onTap([this] {
        refresh();
    });
    // The base constructor has already created the row holder, which this first drawing needs.
    redraw();
}

void RecommendFriend::beforeSearch() {
    app_.record().forgetSearchedFriend();
}

void RecommendFriend::redraw() {
    drawRows(app_.user().recommendFriend, false);
}

/// The rows stay until the new players come.
void RecommendFriend::refresh() {
    app_.record().forgetRecommendedFriends();
    app_.send(msg::RecommendFriend{}, waitFor<msg::RecommendFriendResult>(10s));
}

void RecommendFriend::onRecv(const Message& message) {
    // The base goes first, so its share of the message is done before a search result switches
    // scenes.
    PlayersScene::onRecv(message);
    if (message.is<msg::RecommendFriendResult>()) return redraw();
    if (const auto found = message.as<msg::FindFriendResult>()) app_.enterScene<SearchFriendScene>(*found);
}

}  // namespace ms
