/*
 * Drives the chapter map: a tab sets chapter_, the PageSlider shows that chapter's pages, and a
 * tapped stage leads to ReadyScene. A change of tab or difficulty ends in changeGroup, which
 * resets the slider; the slider calls back into makePage for a MapPage and into showTitle for the
 * title above it. onEnter chooses the opening tab from the player's current stage. difficulty_
 * picks the table of chapters and is handed on to MapPage and ReadyScene.
 */
#include "app/scenes/campaign/SelectScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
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
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 11;
constexpr Rect kWindow{70, 70, 1130, 450};
constexpr double kSlideSeconds = 0.3;
constexpr Vec2 kLevelAt{40, 640};
// The tabs stand top right, their right edge clear of the back button.
constexpr Vec2 kTabsAt{1160, 612};
constexpr Vec2 kTitleAt{640, 556};
// Under the title plate.
constexpr Vec2 kEliteHintAt{640, 502};
constexpr Vec2 kDotsAt{640, 52};
constexpr Vec2 kDifficultyAt{110, 36};
constexpr double kArrowX = 34;
constexpr int kGroups = 2;

}  // namespace

SelectScene::SelectScene(MyApp& app, Difficulty difficulty) : GameScene(app, kName), difficulty_(difficulty) {
    sendBeacon(*this, kBeacon);
    Helper::createBlearBg(*this);
    addControls();
    addTop(*this);
    app.addNewbie(*this);
}

void SelectScene::addControls() {
    // The slider must exist before a tab is selected, since changeGroup resets it unchecked.
    pages_ = std::make_unique<PageSlider>(
        *this, PageSlider::Layout{.window = kWindow, .dotsAt = kDotsAt, .arrowInset = kArrowX},
        [this](ClipNode& window, int page, bool slides) -> Node& { return makePage(window, page, slides); },
        [this](int page) { showTitle(page); });
    slides(pages_->window(), Slide::down);

    auto& level = add<Row>(4).anchored(anchor::left).at(kLevelAt).named("level");
    level.append<Sprite>("data/select/lv.png");
    level.append<DigitStrip>(Digits::gold).show(app_.user().lv);
    level.layOut();
    auto& tabs = add<Tab>([this](int selected, int) {
        if (!openingTab_) playSound("select", "tab");
        changeGroup(selected);
    });
    tabs.anchored(anchor::bottomRight).at(kTabsAt).named("chapters");
    // Groups count from 1, as their pictures do: the first tab takes group1.png and group1_on.png.
    for (int group = 1; group <= kGroups; ++group) {
        const std::string picture = fmt::format("data/select/group{}", group);
        tabs.addItem({.off = picture + ".png", .on = picture + "_on.png"});
    }
    tabs_ = tabs;
    slides(tabs, Slide::none);

    // Created before addDifficultyButton, which sets its visibility unchecked.
    eliteHint_ = add<Label>("通过了普通关卡则开放对应精英关卡", style::overlay.sized(20).colored(style::gold))
                     .anchored(anchor::center)
                     .at(kEliteHintAt)
                     .named("eliteHint");
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    addDifficultyButton();
}

void SelectScene::addDifficultyButton() {
    if (difficultyButton_) difficultyButton_->remove();
    const bool elite = difficulty_ == Difficulty::elite;
    // The picture names the difficulty that the button leads to, not the present one, so it is
    // rebuilt after each switch.
    auto& button = add<Button>(elite ? "data/select/normal.png" : "data/select/elite.png",
                               elite ? "data/select/normal_down.png" : "data/select/elite_down.png");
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
    // Without a known current stage, or without its taskpage, no tab is chosen here.
    if (!current || !current->taskpage) return;
    // The opening tab is chosen for the player, so it makes no sound.
    openingTab_ = true;
    // Selecting runs the tab's callback and with it changeGroup; the flag relies on that happening
    // before the call returns.
    tabs_->selectItem(*current->taskpage);
    openingTab_ = false;
}

void SelectScene::changeGroup(int chapter) {
    // Stored before the reset, because makePage reads chapter_ for the pages it builds.
    chapter_ = chapter;
    const auto& chapters = difficulty_ == Difficulty::elite ? app_.db().eliteTasks : app_.db().tasks;
    const auto* groups = findNth(chapters, chapter);
    // A chapter missing from the table gives the slider zero pages.
    const int pageCount = groups ? static_cast<int>(groups->size()) : 0;
    // The page to open on comes from the player's current stage, whichever tab was chosen, and is
    // 1 when none is found.
    const int start = PublicMethod::getInSmallClearance(app_.db(), app_.user().taskID).value_or(1);
    pages_->reset(pageCount, start);
}

Node& SelectScene::makePage(ClipNode& window, int page, bool slides) {
    const auto open = [this](int stageId) { openStage(stageId); };
    auto& next = window.add<MapPage>(app_, chapter_, page, difficulty_, open).named("page");
    // On a page that slides in, the icons wait 0.3 seconds before they grow; otherwise they start
    // at once.
    next.popIn(slides ? kSlideSeconds : 0);
    return next;
}

void SelectScene::showTitle(int page) {
    if (title_) title_->remove();
    // A chapter's place in its group picks its title, as it picks its map: both groups and difficulties share it.
    title_ = add<Sprite>(fmt::format("data/select/title{}.png", page)).at(kTitleAt).named("title");
}

void SelectScene::switchDifficulty() {
    // The way back to normal has no gate. Elite goes through whenOpen, and since difficulty_
    // changes inside its callback, the scene stays on normal as long as that does not run.
    if (difficulty_ == Difficulty::elite) {
        difficulty_ = Difficulty::normal;
        app_.record().scanChapters(Difficulty::normal);
        addDifficultyButton();
        return changeGroup(chapter_);
    }
    app_.whenOpen(Feature::eliteStages, [this] {
        difficulty_ = Difficulty::elite;
        app_.record().scanChapters(Difficulty::elite);
        addDifficultyButton();
        changeGroup(chapter_);
    });
}

void SelectScene::openStage(int stageId) {
    // Must come first: ReadyScene is given no stage id and falls back to the user's taskID. The
    // difficulty is passed along, so it is not drawn from the stage's type.
    app_.record().selectStage(stageId);
    app_.enterScene<ReadyScene>(std::optional<int>{}, std::optional<Difficulty>{difficulty_});
}

}  // namespace ms
