#pragma once

#include <functional>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class Database;
class MyApp;

/// One player in a friend list: head, level, name and furthest stage, with the control that fits the list.
class FriendRow final : public NodeOf<FriendRow> {
public:
    static constexpr Size kSize{520, 108};

    enum class Mode {
        friends,   ///< gives energy
        remove,    ///< ticks for deletion
        stranger,  ///< adds as a friend
        found      ///< a friend found by a search: gives energy, without a place in a list
    };

    struct Actions {
        std::function<void()> give;
        std::function<void()> tick;
        std::function<void()> add;
        /// Pressing the row asks for the player's detail.
        std::function<void()> detail;
    };

    /// `rank` is the place in the list, from 1; `ticked` and `added` are the row's current marks.
    FriendRow(MyApp& app, const FriendRecord& record, int rank, Mode mode, bool marked, Actions actions);

private:
    void addFrame(int rank, Mode mode);
    void addLevel(int level);
    void addGiveState(MyApp& app, const FriendRecord& record, const Actions& actions);
};

/// "Lv" and the level's digits, as the rows and the detail draw them over a head.
void addLevelDigits(Node& parent, int level, Vec2 at);

/// The friend type that a row's requests send: 1 for a QQ or WeChat account, 2 for any other.
int friendType(const std::string& friendID);

/// The stage text of a row: the stage passed, named by the record or the stage table.
std::string stageText(const FriendRecord& record, const Database& database);

}  // namespace ms
