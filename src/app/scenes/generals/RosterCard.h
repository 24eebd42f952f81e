#pragma once

#include <functional>

#include "app/scenes/generals/RosterOrder.h"
#include "engine/widgets/Control.h"

namespace ms {

class MyApp;

/// One general of the hall. An owned one shows his frame, level, stars and what he wears, and opens his screen when
/// tapped; another shows his star tokens with a button to recruit him, or to try him in battle.
class RosterCard final : public ControlOf<RosterCard> {
public:
    static constexpr Size kSize{410, 135};

    struct Actions {
        std::function<void(const db::Gun&)> open;
        std::function<void(const db::Gun&)> recruit;
        std::function<void(const db::Gun&)> tryOut;
        std::function<void(const db::Gun&)> tokensShort;
    };

    RosterCard(MyApp& app, const RosterEntry& entry, const Actions& actions);

private:
    void addPortrait(Node& card);
    void addOwned(Node& card);
    void addRecruiting(Node& card, const Actions& actions);
    /// What a tap on the card itself does, if anything.
    std::function<void()> tapAction(const Actions& actions) const;

    MyApp& app_;
    RosterEntry entry_;
};

}  // namespace ms
