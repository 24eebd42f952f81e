#pragma once

#include <vector>

#include "app/core/GameScene.h"

namespace ms {

class RemouldPage;
class Tab;

/// The remould yard: the ship on the left, a tab for each of the five units that have variants, and the page of the
/// chosen one. The ship is drawn again once a variant is put in use, so that it wears the new part at once.
class ShipRemouldScene final : public GameScene {
public:
    static constexpr const char* kName = "ShipRemouldScene";

    explicit ShipRemouldScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

private:
    void showTab(int kind);
    void redrawShip();

    Handle<Node> ship_;
    Handle<Node> pageHolder_;
    Handle<RemouldPage> page_;
    Handle<Tab> tabs_;
    /// Whether each unit was open when the screen was built, by part kind from 1.
    std::vector<bool> isope_;
};

}  // namespace ms
