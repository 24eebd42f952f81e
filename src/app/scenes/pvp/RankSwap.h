#pragma once

#include <functional>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

struct User;

/// After a win that lifted the player: his row rises past the row of the player whose place he took, and that row
/// sinks. Its button goes on.
class RankSwap final : public NodeOf<RankSwap> {
public:
    /// `own` stands at the new rank, `displaced` at the rank the player held.
    RankSwap(const ArenaPlayer& own, const ArenaPlayer& displaced, const User& user, std::function<void()> onOk);
};

}  // namespace ms
