#pragma once

#include <optional>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

struct User;

/// What a ladder entry may carry beyond the arena's own.
struct LadderHonours {
    std::optional<int> score;
    /// The caller lets the crown show, and the entry holds the title.
    bool crownAllowed = false;
    bool numberOne = false;
};

/// One row of the arena ladder: the frame of its rank (a medal for the first three, digits after), the head, level,
/// name and combat power, and what the entry may add: its score and the champion's crown. The player's own row is
/// lit, shows his power as it stands now, and shows no number past the ladder's end.
class UnparalleledIcon final : public NodeOf<UnparalleledIcon> {
public:
    static constexpr Size kSize{540, 100};
    /// The last rank that the own row shows as a number.
    static constexpr int kLastListed = 30000;
    enum class Kind { own, other };
    using Honours = LadderHonours;

    UnparalleledIcon(const ArenaPlayer& entry, int rank, Kind kind, const User& user, const Honours& honours = {});

    /// Draws a level in the upgrade screen's digit pictures on `parent`. Layout 1 ends the number near x 98 of the
    /// parent; 2 adds the slash and the top in the small digits; 3 is the small level alone; any other draws nothing.
    static void lvshow(int level, std::optional<int> top, Node& parent, int layout);

private:
    void addRank(int rank, Kind kind);
    void addScore(int score);
};

}  // namespace ms
