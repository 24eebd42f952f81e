#pragma once

#include <memory>

#include "app/common/PageSlider.h"
#include "app/core/GameScene.h"
#include "app/rules/StageNavigation.h"

namespace ms {

class Label;
class Tab;
class TitlePlaque;

/// The campaign's map: one page of ten stages at a time, in two chapters and two difficulties. An open stage
/// leads to its briefing.
class SelectScene final : public GameScene {
public:
    static constexpr const char* kName = "SelectScene";
    explicit SelectScene(MyApp& app, Difficulty difficulty = Difficulty::normal);
    bool exitsOnBackKey() const override { return true; }

private:
    void onEnter() override;
    void addControls();
    void addDifficultyButton();
    void changeGroup(int chapter);
    Node& makePage(ClipNode& window, int page, bool slides);
    void switchDifficulty();
    void openStage(int stageId);
    void showTitle(int page);
    Difficulty difficulty_;
    int chapter_ = 0;
    bool openingTab_ = false;
    std::unique_ptr<PageSlider> pages_;
    Handle<Tab> tabs_;
    Handle<Node> title_;
    Handle<Label> eliteHint_;
    Handle<Node> difficultyButton_;
};

}  // namespace ms
