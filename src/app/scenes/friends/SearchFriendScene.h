#pragma once

#include "app/net/messages/Friends.h"
#include "app/scenes/friends/PlayersScene.h"

namespace ms {

/// The player that a search by role id found: one to add, or a friend already, to give energy to.
class SearchFriendScene final : public PlayersScene {
public:
    static constexpr const char* kName = "SearchFriendScene";

    SearchFriendScene(MyApp& app, msg::FindFriendResult found);

    void onRecv(const Message& message) override;

private:
    void redraw() override;

    msg::FindFriendResult found_;
};

}  // namespace ms
