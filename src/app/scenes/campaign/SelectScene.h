#pragma once

#include <memory>

#include "app/common/PageSlider.h"
#include "app/core/GameScene.h"
#include "app/rules/StageNavigation.h"
#include "app/user/User.h"

namespace ms {

class DigitStrip;
class Label;
class Row;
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
    void onRecv(const Message& message) override;
    void addControls();
    void addDifficultyButton();
    void changeGroup(int chapter);
    Node& makePage(ClipNode& window, int page, bool slides);
    void switchDifficulty();
    void openStage(int stageId);
    void showTitle(int page);
    /// Shows the level and the stages afresh when either changed since they were drawn.
    void follow();

    /// What the map shows of the record, to see whether a push changed it.
    struct Shown {
        int level = 0;
        std::map<int, StageRecord> stages;
        std::map<int, StageRecord> eliteStages;
        bool operator==(const Shown&) const = default;
    };
    Shown shownNow() const;

    Difficulty difficulty_;
    Shown shown_;
    int chapter_ = 0;
    std::unique_ptr<PageSlider> pages_;
    Handle<Tab> tabs_;
    Handle<Row> level_;
    Handle<DigitStrip> levelDigits_;
    Handle<Node> title_;
    Handle<Label> eliteHint_;
    Handle<Node> difficultyButton_;
};

}  // namespace ms
