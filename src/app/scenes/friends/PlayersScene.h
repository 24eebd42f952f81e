#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/GameScene.h"
#include "app/net/messages/Records.h"

namespace ms {

class Panel;
class TextBox;

/// What the screens of recommended and searched players share: the search box, the player's own id, and the rows
/// that add a player as a friend, through a larger limit first when the list is full. Back leads to the friends.
class PlayersScene : public GameScene {
public:
    void onRecv(const Message& message) override;

protected:
    PlayersScene(MyApp& app, const char* name);

    /// Draws the players, three to a column, up to six.
    void drawRows(const std::vector<FriendRecord>& players, bool friends);
    /// Before the typed text is looked at.
    virtual void beforeSearch() {}
    /// After a player has been added.
    virtual void redraw() = 0;

private:
    void search();
    void addPlayer(const FriendRecord& player);
    void sendAdd(const FriendRecord& player);
    void give(const std::string& id);
    void askDetail(const std::string& id);

    Handle<TextBox> searchBox_;
    Handle<Node> rows_;
    std::set<std::string> added_;
    /// Waits for the larger limit before it is added.
    std::optional<FriendRecord> needAdd_;
    Handle<Panel> detail_;
};

}  // namespace ms
