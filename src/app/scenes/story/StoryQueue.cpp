#include "app/scenes/story/StoryQueue.h"

#include <algorithm>

#include "app/db/TextRows.h"
#include "app/scenes/story/Drama.h"

namespace ms {
namespace {

/// Phase 2 rows wait for the wave after the one that they name.
bool dueAt(const db::Story& row, int wave) {
    const auto& trigger = row.trigger_Conditions;
    return trigger && wave == trigger->wave + (trigger->phase == 2 ? 1 : 0);
}

}  // namespace

StoryQueue::StoryQueue(const User& user, const Database& database, int stageId)
    : rows_(judgeIsComplete(user, database, stageId)) {
    std::ranges::stable_sort(rows_, {}, &db::Story::sort);
}

const db::Story* StoryQueue::takeDue(int wave) {
    // A row bound to the whole stage is due at every offer until it is told.
    const auto due =
        std::ranges::find_if(rows_, [&](const db::Story* row) { return row->trigger_Animation || dueAt(*row, wave); });
    if (due == rows_.end()) return nullptr;
    const db::Story* row = *due;
    rows_.erase(due);
    return row;
}

}  // namespace ms
