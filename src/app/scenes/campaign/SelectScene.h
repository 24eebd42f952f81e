#pragma once

#include "app/core/GameScene.h"
#include "app/rules/StageNavigation.h"

namespace ms {

class Button;
class Label;
class MapPage;
class PageDots;
class Tab;
class TitlePlaque;

/// The campaign's map: one page of ten stages at a time, in two chapters and two difficulties. An open stage
/// leads to its briefing.
class SelectScene final : public GameScene {
public:
    static constexpr const char* kName = "SelectScene";
    /// The page window's width: the distance a page slides.
    static constexpr double kPageWidth = 1130;

    explicit SelectScene(MyApp& app, Difficulty difficulty = Difficulty::normal);

private:
    void onEnter() override;
    void addControls();
    void addDifficultyButton();
    void changeGroup(int chapter);
    void showPage(int page);
    void setArrows(int page);
    void switchDifficulty();
    void openStage(int stageId);
    void showTitle(int page);

    bool swipeBegan(const Touch& touch);
    void swipeMoved(const Touch& touch);
    void swipeEnded(const Touch& touch);
    void settle();

    Difficulty difficulty_;
    int chapter_ = 0;
    int page_ = 1;
    int pageCount_ = 0;
    bool moving_ = false;
    Handle<Node> window_;
    Handle<MapPage> shown_;
    Handle<Tab> tabs_;
    Handle<Button> left_;
    Handle<Button> right_;
    Handle<PageDots> dots_;
    Handle<Node> title_;
    Handle<Label> eliteHint_;
    Handle<Node> difficultyButton_;
};

}  // namespace ms
