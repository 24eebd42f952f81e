#pragma once

#include "app/core/GameScene.h"

namespace ms {

class Button;
class ClipNode;
class Label;
class PageDots;
class PageItem;

namespace msg {
struct OpenBoxRespMessage;
}

/// The expedition's map: three pages of five stages, each held by a guard who must be beaten in turn. A beaten
/// guard leaves a chest, and opening it stands the next guard. Everything shown comes from `User::expedition`,
/// which the server sends whole; the screen keeps only the page it shows.
class ExpeditionScene final : public GameScene {
public:
    static constexpr const char* kName = "ExpeditionScene";
    /// The page window's width: the distance a page slides.
    static constexpr double kPageWidth = 1130;

    explicit ExpeditionScene(MyApp& app);

    void onRecv(const Message& message) override;

private:
    void addControls();
    int pageCount() const;
    /// The record's page; a stage number outside the chain shows its nearest page.
    int currentPage() const;

    void selectPage(int page);
    void rebuildPage();
    std::unique_ptr<PageItem> makePage(int page);
    void setArrows();
    /// The resets left, and whether the last chest has been opened so that only a reset is left.
    void showChainState();
    void showTitle();

    void showGuard();
    void fight();
    void openChest(Button& chest);
    void chestOpened(const msg::OpenBoxRespMessage& reply);
    void showResetTimes();
    void reset();
    void questionView();

    bool swipeBegan(const Touch& touch);
    void swipeMoved(const Touch& touch);
    void swipeEnded(const Touch& touch);
    void settle();

    int index_ = 0;
    bool isMove_ = false;
    Handle<ClipNode> window_;
    Handle<PageItem> currPageNode_;
    Handle<PageDots> pages_;
    Handle<Button> leftBtn_;
    Handle<Button> rightBtn_;
    Handle<Label> speedName_;
    Handle<Label> resetsLeft_;
    Handle<Label> finished_;
};

}  // namespace ms
