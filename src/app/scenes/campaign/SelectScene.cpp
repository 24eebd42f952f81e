#include "app/scenes/campaign/SelectScene.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/StageRows.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/campaign/MapPage.h"
#include "app/scenes/campaign/ReadyScene.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr int kBeacon = 11;
constexpr Rect kWindow{70, 70, 1130, 450};
constexpr double kSlideSeconds = 0.3;
constexpr double kSnapSeconds = 0.1;
constexpr double kSwipeStep = 200;
constexpr Vec2 kLevelAt{40, 640};
constexpr Vec2 kTabsAt{200, 612};
constexpr Vec2 kTitleAt{640, 556};
constexpr Vec2 kEliteHintAt{640, 22};
constexpr Vec2 kDotsAt{640, 52};
constexpr Vec2 kDifficultyAt{110, 36};
constexpr double kArrowX = 34;
constexpr const char* kChapterNames[] = {"第一章", "第二章"};

}  // namespace

SelectScene::SelectScene(MyApp& app, Difficulty difficulty) : GameScene(app, kName), difficulty_(difficulty) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    addControls();
    addTop(*this);
    app.addNewbie(*this);
}

void SelectScene::addControls() {
    auto& swipeArea = add<Node>().sized(screen::width, screen::height).atZ(-1).named("swipe");
    swipeArea.listen({.began = [this](const Touch& touch) { return swipeBegan(touch); },
                      .moved = [this](const Touch& touch) { swipeMoved(touch); },
                      .ended = [this](const Touch& touch) { swipeEnded(touch); }});
    auto& window = add<ClipNode>(kWindow.size()).at(kWindow.x, kWindow.y).named("pages");
    window_ = window;
    slides(window, Slide::down);

    auto& level = add<Label>(fmt::format("Lv.{}", app_.user().lv), style::heading).anchored(anchor::left).at(kLevelAt);
    level.named("level");
    auto& tabs = add<Tab>([this](int selected, int) {
        playSound("select", "tab");
        changeGroup(selected);
    });
    tabs.at(kTabsAt).named("chapters");
    for (const char* name : kChapterNames) tabs.addCaption(name);
    tabs_ = tabs;
    slides(tabs, Slide::none);

    eliteHint_ = add<Label>("通过了普通关卡则开放对应精英关卡", style::overlay.sized(20).colored(style::gold))
                     .anchored(anchor::center)
                     .at(kEliteHintAt);
    dots_ = add<PageDots>().at(kDotsAt);
    left_ = add<Button>("data/common/al1.png").named("left").at(kArrowX, kWindow.center().y);
    right_ = add<Button>("data/common/ar1.png").named("right").at(screen::width - kArrowX, kWindow.center().y);
    left_->onTap([this] {
        playSound("select", "drag");
        showPage(page_ - 1);
    });
    right_->onTap([this] {
        playSound("select", "drag");
        showPage(page_ + 1);
    });
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    addDifficultyButton();
}

void SelectScene::addDifficultyButton() {
    if (difficultyButton_) difficultyButton_->remove();
    const bool elite = difficulty_ == Difficulty::elite;
    auto& button = add<Button>(elite ? ButtonStyle::secondary : ButtonStyle::gold, elite ? "普通关卡" : "精英关卡",
                               Button::kSmall);
    button.named("difficulty").at(kDifficultyAt);
    button.onTap([this] { switchDifficulty(); });
    if (!elite) {
        // The elite way glows, so that it is found.
        auto& glow = button.add<Sprite>("data/kit/glow.png").anchored(anchor::center).at(button.center()).atZ(-1);
        glow.setScale(1.4);
        glow.run(act::forever(act::sequence(act::fadeTo(0.8, 60), act::fadeTo(0.8, 230))));
    }
    difficultyButton_ = button;
    eliteHint_->setVisible(elite);
}

void SelectScene::onEnter() {
    GameScene::onEnter();
    const db::Stage* current = app_.db().taskInfo.findById(app_.user().taskID);
    if (current && current->taskpage) tabs_->selectItem(*current->taskpage);
}

void SelectScene::changeGroup(int chapter) {
    window_->removeChildren();
    shown_ = {};
    chapter_ = chapter;
    const auto& chapters = difficulty_ == Difficulty::elite ? app_.db().eliteTasks : app_.db().tasks;
    const auto* groups = findNth(chapters, chapter);
    pageCount_ = groups ? static_cast<int>(groups->size()) : 0;
    if (pageCount_ == 0) {
        left_->setVisible(false);
        right_->setVisible(false);
        return;
    }
    const int start = PublicMethod::getInSmallClearance(app_.db(), app_.user().taskID).value_or(1);
    page_ = std::clamp(start, 1, pageCount_);
    showPage(page_);
}

void SelectScene::showPage(int page) {
    app_.user().isActivity = false;
    const auto open = [this](int stageId) { openStage(stageId); };
    auto& next = window_->add<MapPage>(app_, chapter_, page, difficulty_, open).named("page");
    // The page's icons stand in screen coordinates.
    next.setPosition({-kWindow.x, -kWindow.y});
    if (!shown_) {
        next.popIn(0);
        showTitle(page);
    } else {
        moving_ = true;
        const double shift = kPageWidth * (page - page_);
        shown_->run(act::sequence(act::moveTo(kSlideSeconds, {-kWindow.x - shift, -kWindow.y}), act::removeSelf()));
        next.setPosition({-kWindow.x + shift, -kWindow.y});
        next.run(act::sequence(act::moveTo(kSlideSeconds, {-kWindow.x, -kWindow.y}), act::call([this, page] {
                                   showTitle(page);
                                   moving_ = false;
                               })));
        next.popIn(kSlideSeconds);
    }
    shown_ = next;
    page_ = page;
    dots_->show(page, pageCount_);
    setArrows(page);
}

void SelectScene::showTitle(int page) {
    if (title_) title_->remove();
    const auto& chapters = difficulty_ == Difficulty::elite ? app_.db().eliteTasks : app_.db().tasks;
    std::string name = nth(nth(chapters, chapter_), page).name;
    std::erase(name, '\n');
    title_ = add<TitlePlaque>(name).anchored(anchor::center).at(kTitleAt).named("title");
}

void SelectScene::setArrows(int page) {
    left_->setVisible(page > 1);
    left_->setEnabled(page > 1);
    right_->setVisible(page < pageCount_);
    right_->setEnabled(page < pageCount_);
}

void SelectScene::switchDifficulty() {
    if (difficulty_ == Difficulty::elite) {
        difficulty_ = Difficulty::normal;
        PublicMethod::checkTask(app_.user(), app_.db());
        addDifficultyButton();
        return changeGroup(chapter_);
    }
    app_.whenOpen(Feature::eliteStages, [this] {
        difficulty_ = Difficulty::elite;
        PublicMethod::checkTask(app_.user(), app_.db(), Difficulty::elite);
        addDifficultyButton();
        changeGroup(chapter_);
    });
}

void SelectScene::openStage(int stageId) {
    app_.user().taskID = stageId;
    app_.enterScene<ReadyScene>(std::optional<int>{}, std::optional<Difficulty>{difficulty_});
}

bool SelectScene::swipeBegan(const Touch&) {
    return true;
}

void SelectScene::swipeMoved(const Touch& touch) {
    if (!shown_ || moving_) return;
    shown_->setX(-kWindow.x + touch.location.x - touch.start.x);
}

void SelectScene::swipeEnded(const Touch& touch) {
    if (!shown_ || moving_) return;
    const double dx = touch.location.x - touch.start.x;
    const bool pastTheEnd = (dx > 0 && page_ == 1) || (dx < 0 && page_ == pageCount_);
    if (std::abs(dx) < kSwipeStep || pastTheEnd) return settle();
    // The slide starts from where the finger left the page.
    playSound("select", "drag");
    showPage(dx > 0 ? page_ - 1 : page_ + 1);
}

void SelectScene::settle() {
    moving_ = true;
    shown_->run(
        act::sequence(act::moveTo(kSnapSeconds, {-kWindow.x, -kWindow.y}), act::call([this] { moving_ = false; })));
}

}  // namespace ms
