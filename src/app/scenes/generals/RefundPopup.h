#pragma once

#include <vector>

#include "app/common/Panel.h"
#include "app/db/Reward.h"

namespace ms {

class MyApp;

/// "获得返还的强化材料": what the items consumed by a class advance gave back. A tap anywhere closes it.
class RefundPopup final : public NodeOf<RefundPopup, Panel> {
public:
    RefundPopup(MyApp& app, const std::vector<Reward>& refunds);
};

}  // namespace ms
