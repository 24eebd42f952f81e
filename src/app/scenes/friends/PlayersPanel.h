#pragma once

#include <functional>
#include <set>
#include <vector>

#include "app/common/Panel.h"
#include "app/net/messages/Records.h"

namespace ms {

class MyApp;

/// Players found by a search or recommended by the server, to add as game friends.
class PlayersPanel final : public Panel {
public:
    /// `friends` says that the players shown are friends already; `added` runs after each new friend.
    PlayersPanel(MyApp& app, std::vector<FriendRecord> players, bool friends, std::function<void()> added);

private:
    void drawRows();
    void add(const FriendRecord& player);
    void sendAdd(const FriendRecord& player);
    void give(const std::string& id);

    MyApp& app_;
    std::vector<FriendRecord> players_;
    bool friends_;
    std::function<void()> added_;
    std::set<std::string> addedIds_;
    Handle<Node> rows_;
};

}  // namespace ms
