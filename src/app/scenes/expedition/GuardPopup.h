#pragma once

#include <functional>

#include "app/common/Panel.h"
#include "app/net/messages/Records.h"

namespace ms {

class MyApp;

/// The guard of the current stage: his portrait, power and lineup, and the way into the fight. It stays open while
/// the fight is asked for, so that a refusal leaves the player where he was.
class GuardPopup final : public NodeOf<GuardPopup, Panel> {
public:
    GuardPopup(MyApp& app, const std::string& stageName, const ExpeditionState& record, std::function<void()> onFight);
};

}  // namespace ms
