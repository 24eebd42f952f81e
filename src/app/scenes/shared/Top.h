#pragma once

#include "app/core/SceneParts.h"

namespace ms {

class GameScene;
class Label;
class MyApp;

/// The bar in the top right corner that shows diamonds, gold and energy and sells more of each.
/// It has no timer: the application redraws the bar of the running scene.
class Top final : public NodeOf<Top, TopBar> {
public:
    /// The part of the screen that it takes.
    static constexpr Rect kArea{560, 660, 710, 56};

    explicit Top(MyApp& app);

    void refresh() override;
    void updateEnergy() override;
    void setEnergyCD(double seconds) override;

private:
    struct Purse;

    Label& addPurse(const Purse& purse, std::function<void()> onBuy);
    void showTooltip(bool shown);

    MyApp& app_;
    Handle<Label> diamonds_;
    Handle<Label> gold_;
    Handle<Label> energy_;
    Handle<Node> tooltip_;
    Handle<Label> nextPoint_;
    Handle<Label> allPoints_;
    /// What the labels show, so that an unchanged amount is not redrawn.
    std::optional<std::int64_t> shownDiamonds_;
    std::optional<std::int64_t> shownGold_;
};

/// Gives a scene its bar, above the scene's own widgets.
Top& addTop(GameScene& scene);

/// 12,345
std::string withThousands(std::int64_t amount);

}  // namespace ms
