#pragma once

#include "app/common/Panel.h"
#include "app/net/messages/Friends.h"

namespace ms {

class MyApp;

/// One friend's head, level, name, combat power and lineup.
class FriendDetail final : public Panel {
public:
    FriendDetail(MyApp& app, const FriendRecord& record, const std::vector<TeamMember>& team);

    /// How the friend popups dim the screen; they stand at once, without popping in.
    static constexpr ModalOptions kLayer{.alpha = 157, .pop = false};
};

}  // namespace ms
