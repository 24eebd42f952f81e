#pragma once

#include <vector>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// Another player's five seats as the mothership has them: the main general in the middle, the others at the
/// corners. A seat whose general the tables lack shows empty.
class LineupSeats final : public NodeOf<LineupSeats> {
public:
    LineupSeats(MyApp& app, const std::vector<TeamMember>& team);
};

}  // namespace ms
