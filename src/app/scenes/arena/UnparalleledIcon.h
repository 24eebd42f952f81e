#pragma once

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

struct User;

/// One row of the arena ranking: the medal or the rank, the head, level, name and combat power. The player's own row
/// is lit and shows his power as it stands now rather than as the ladder last saw it.
class UnparalleledIcon final : public NodeOf<UnparalleledIcon> {
public:
    static constexpr Size kSize{460, 92};

    UnparalleledIcon(const ArenaPlayer& entry, const User& user);
};

}  // namespace ms
