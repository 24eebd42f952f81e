#pragma once

#include <vector>

#include "app/db/TextRows.h"
#include "engine/scene/Node.h"

namespace ms {

/// A stage's battle tips: each shows once, at the centre of the screen, when its wave comes, until the next one
/// replaces it or its time is up.
class BattleTips {
public:
    BattleTips() = default;
    BattleTips(std::vector<db::NewbieTip> tips, double seconds) : tips_(std::move(tips)), seconds_(seconds) {}

    /// The first tip of `wave`, if one is left.
    void show(Node& scene, int wave);
    void hide() { shown_.remove(); }

private:
    std::vector<db::NewbieTip> tips_;
    double seconds_ = 0;
    Handle<Node> shown_;
};

}  // namespace ms
