#pragma once

#include <functional>
#include <vector>

#include "app/common/Panel.h"
#include "app/net/messages/Arena.h"

namespace ms {

class MyApp;

/// The arena ranking from the top. A tap on a row asks for that player's lineup.
class PvpRankingList final : public NodeOf<PvpRankingList, Panel> {
public:
    PvpRankingList(MyApp& app, const std::vector<ArenaPlayer>& ranking, std::function<void(const ArenaPlayer&)> tapped);
};

/// The player's arena fights, newest first: the other side, the result, what it did to the player's rank and how
/// long ago it was.
class CombatLogList final : public NodeOf<CombatLogList, Panel> {
public:
    CombatLogList(MyApp& app, const std::vector<msg::FightRecord>& records);
};

/// One player's head, level, name, power and the lineup on its five seats.
class PvpDetails final : public NodeOf<PvpDetails, Panel> {
public:
    PvpDetails(MyApp& app, const ArenaPlayer& entry, const std::vector<TeamMember>& lineup);
};

}  // namespace ms
