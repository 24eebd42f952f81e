#pragma once

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// One place of the endless leaderboard: the medal or the number, the head, the name, the week's best score, the
/// power and the wave reached. The player's own row is marked.
class PlayRankIcon final : public NodeOf<PlayRankIcon> {
public:
    static constexpr Size kSize{560, 92};

    PlayRankIcon(MyApp& app, const EndlessEntry& entry, int place);

    const EndlessEntry& entry() const { return entry_; }

private:
    EndlessEntry entry_;
};

/// The card of one place: the same facts, the medals won and the lineup on its five seats.
void showRankDetail(MyApp& app, const EndlessEntry& entry);

}  // namespace ms
