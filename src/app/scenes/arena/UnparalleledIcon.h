#pragma once

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

struct User;

/// One row of the arena ladder as the rank swap shows it: the medal or the rank, the head, level, name and combat
/// power. The player's own row is lit, shows his power as it stands now, and shows no number past the ladder's end.
class UnparalleledIcon final : public NodeOf<UnparalleledIcon> {
public:
    static constexpr Size kSize{460, 92};
    /// The last rank that the own row shows as a number.
    static constexpr int kLastListed = 30000;
    enum class Kind { own, other };

    UnparalleledIcon(const ArenaPlayer& entry, int rank, Kind kind, const User& user);
};

}  // namespace ms
