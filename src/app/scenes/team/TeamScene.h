#pragma once

#include "app/core/GameScene.h"

namespace ms {

class HeroBag;
class TeamSelect;

/// Where the player mans the five seats of the current mothership: the roster on the left, the lineup on the right.
class TeamScene final : public GameScene {
public:
    static constexpr const char* kName = "TeamScene";

    explicit TeamScene(MyApp& app);

    void newbieShow() override;
    bool exitsOnBackKey() const override { return true; }

private:
    void onRecv(const Message& message) override;
    /// Saves a changed lineup first; an unchanged one, or an empty roster, leaves at once.
    void back(bool save);

    Handle<HeroBag> roster_;
    Handle<TeamSelect> panel_;
    /// Whether a touch in the tutorial's hole moves it on: false from a drag step's first touch until the drop.
    bool isComper_ = true;
};

}  // namespace ms
