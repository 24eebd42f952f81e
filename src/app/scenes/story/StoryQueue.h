#pragma once

#include <optional>
#include <vector>

namespace ms {

class Database;
struct User;

namespace db {
struct Story;
}

/// The story rows of one battle, in their order, each told at most once.
class StoryQueue {
public:
    /// The rows of the stage that still apply to the player.
    StoryQueue(const User& user, const Database& database, int stageId);

    /// Takes out the first row that is due now: one of its wave, or one bound to the stage as a whole. `wave` is the
    /// battle's wave index.
    const db::Story* takeDue(int wave);
    bool empty() const { return rows_.empty(); }

private:
    std::vector<const db::Story*> rows_;
};

}  // namespace ms
