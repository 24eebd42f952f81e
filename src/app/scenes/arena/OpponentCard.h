#pragma once

#include <string>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class UnparalleledReadyScene;

/// One player of the lobby's row: rank, head, level, name and power, and the button that challenges him, which the
/// player's own card lacks. A tap elsewhere on the card shows his lineup.
class OpponentCard final : public NodeOf<OpponentCard> {
public:
    static constexpr Size kSize{176, 300};

    OpponentCard(UnparalleledReadyScene& lobby, const ArenaPlayer& entry, const std::string& ownId);
};

/// The medal that ranks 1 to 3 wear in place of their number.
std::string medalPicture(int rank);

}  // namespace ms
