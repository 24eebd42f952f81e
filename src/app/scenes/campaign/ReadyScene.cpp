/*
 * Shows the briefing of one stage and pages to its neighbours within the same scene. The
 * constructor settles stageId_ and difficulty_, builds the lasting frame and calls onPage(0); the
 * arrows call onPage again, which moves stageId_, points stage_ at its row and rebuilds the page
 * and the entry buttons. The attempts and the repeat button are derived from record() each time,
 * so refreshEntries can update them after a sweep or a reset without rebuilding the page.
 */
#include "app/scenes/campaign/ReadyScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/StageRows.h"
#include "app/net/messages/System.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/campaign/SelectScene.h"
#include "app/scenes/campaign/StagePage.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

// The next arrow stands between the page and the column of buttons, clear of both; the page stands above the play
// button.
constexpr Vec2 kPageAt{540, 418};
// With the page at x 540, the arrows land at 60 and 1020.
constexpr double kArrowInset = 480;
// The energy icon of a battle start flies to the play button.
constexpr Vec2 kPlayAt{screen::width - 223, 108};
constexpr Vec2 kSweepAt{screen::width - 130, 210};
constexpr Vec2 kRepeatAt{screen::width - 130, 300};
constexpr Vec2 kBookAt{90, 50};
// Above the arrow, where the attempts read apart from it.
constexpr Vec2 kAttemptsAt{screen::width - 80, 430};
constexpr double kPopDelay = 0.2;
constexpr double kPopSeconds = 0.25;

}  // namespace

ReadyScene::ReadyScene(MyApp& app, std::optional<int> stageId, std::optional<Difficulty> difficulty)
    : GameScene(app, kName) {
    stageId_ = stageId.value_or(app.user().taskID);
    // An id that the stage table does not know falls back to the first campaign stage, so that
    // atId below is not asked for it.
    if (!app.db().taskInfo.findById(stageId_)) stageId_ = kFirstCampaignStage;
    const db::Stage& stage = app.db().taskInfo.atId(stageId_);
    difficulty_ = difficulty.value_or(stage.type == db::StageType::elite ? Difficulty::elite : Difficulty::normal);
    // Needs difficulty_, which decides whether the attempts exist, and must precede onPage, which
    // uses holder_ and both arrows unchecked.
    addFrame();
    onPage(0);
    app.addNewbie(*this);
}

void ReadyScene::addFrame() {
    Helper::createBlearBg(*this);
    holder_ = slides(add<Node>(), Slide::down);
    prior_ = add<Button>("data/common/al1.png").named("prior").at(kPageAt - Vec2{kArrowInset, 0});
    next_ = add<Button>("data/common/ar1.png").named("next").at(kPageAt + Vec2{kArrowInset, 0});
    prior_->onTap([this] { onPage(-1); });
    next_->onTap([this] { onPage(1); });
    addBackButton(*this, [this] { app_.enterScene<SelectScene>(difficulty_); });
    add<Button>("data/ready/book.png", "data/ready/book_down.png").named("book").at(kBookAt).onTap([this] {
        app_.enterScene("MonsterBookScene");
    });
    // On a normal stage both handles stay empty, and refreshAttempts takes that as its cue to do
    // nothing.
    if (difficulty_ == Difficulty::elite) {
        attempts_ = add<Label>("", style::caption.sized(26)).anchored(anchor::right).at(kAttemptsAt).named("attempts");
        addAttempts_ = add<Button>("data/kit/plus.png").named("addAttempts").at(kAttemptsAt + Vec2{30, 0});
        addAttempts_->onTap([this] { offerReset(); });
    }
}

const std::map<int, StageRecord>& ReadyScene::records() const {
    return difficulty_ == Difficulty::elite ? app_.user().eliteTask : app_.user().task;
}

// Null when the player has no record of the stage; callers read that as nothing used, bought or
// won.
const StageRecord* ReadyScene::record() const {
    const auto found = records().find(stageId_);
    return found == records().end() ? nullptr : &found->second;
}

void ReadyScene::onPage(int direction) {
    holder_->removeChildren();
    // The repeat button is a child of buttons_ and goes with it; refreshRepeatSweep relies on
    // repeatSweep_ being empty afterwards to add a new one.
    if (buttons_) buttons_->remove();
    prior_->setVisible(false);
    next_->setVisible(false);
    const Database& db = app_.db();
    if (direction != 0) {
        const auto moved =
            direction > 0 ? PublicMethod::getNextTaskID(db, stageId_) : PublicMethod::getPriorTaskID(db, stageId_);
        // Without a known neighbour the same stage is drawn again. Whether the neighbour is open
        // is not asked here, since an arrow is made visible for an open one alone.
        if (moved && db.taskInfo.findById(*moved)) stageId_ = *moved;
    }
    // Must follow the move and precede refreshAttempts and addEntryButtons, which read stage_.
    stage_ = &db.taskInfo.atId(stageId_);
    page_ = holder_->add<StagePage>(app_, *stage_, difficulty_).at(kPageAt).named("stagePage");
    const auto opened = [this](std::optional<int> id) { return id && records().contains(*id); };
    prior_->setVisible(opened(PublicMethod::getPriorTaskID(db, stageId_)));
    next_->setVisible(opened(PublicMethod::getNextTaskID(db, stageId_)));
    playSound("ready", "normal");
    refreshAttempts();
    addEntryButtons();
    // The buttons of the first page wait 0.2 seconds; after an arrow they grow at once.
    const double delay = direction == 0 ? kPopDelay : 0;
    for (Node* button : buttons_->children()) {
        // Chosen by the names that addEntryButtons gives, so a renamed button would no longer grow
        // in. The repeated sweep appears at full size.
        if (button->name() != "play" && button->name() != "sweep") continue;
        button->setScale(0);
        button->run(act::sequence(act::delay(delay), act::scaleTo(kPopSeconds, 1, Ease::backOut)));
    }
}

void ReadyScene::addEntryButtons() {
    auto& buttons = add<Node>().named("entries");
    buttons_ = buttons;
    buttons.add<Button>("data/ready/play.png").named("play").at(kPlayAt).onTap([this] {
        playSound("ready", "ok");
        play();
    });
    if (!PublicMethod::isAvailable(app_.user(), app_.db(), Feature::sweep)) return;
    buttons.add<Button>("data/ready/sweep.png", "data/ready/sweep_down.png").named("sweep").at(kSweepAt).onTap([this] {
        pressSweep(Entry::sweep);
    });
    refreshRepeatSweep();
}

// An elite stage offers its repeat only while attempts are left; a normal stage always.
void ReadyScene::refreshRepeatSweep() {
    // Asked here as well as in addEntryButtons, because refreshEntries calls this method directly.
    if (!PublicMethod::isAvailable(app_.user(), app_.db(), Feature::sweep)) return;
    const bool elite = difficulty_ == Difficulty::elite;
    const StageRecord* entry = record();
    // For an elite stage with number 3, a sweepCounts of 2 keeps the button and 3 takes it away;
    // once a reset lowers the count, the button comes back.
    const bool offered = !elite || !entry || stage_->number.value_or(0) > entry->sweepCounts;
    if (!offered) {
        if (repeatSweep_) repeatSweep_->remove();
        return;
    }
    // Already there, so a second button is not stacked on it.
    if (repeatSweep_) return;
    repeatSweep_ = buttons_
                       ->add<Button>(elite ? "data/ready/sweepThree.png" : "data/ready/sweepRepeat.png",
                                     elite ? "data/ready/sweepThree_down.png" : "data/ready/sweepRepeat_down.png")
                       .named("repeatSweep")
                       .at(kRepeatAt)
                       .onTap([this] { pressSweep(Entry::repeatedSweep); });
}

void ReadyScene::refreshAttempts() {
    if (!attempts_) return;
    // A limit of 3 with 1 used reads 2/3. The plus button shows when the used count equals the
    // limit, here at 3.
    const int limit = stage_->number.value_or(0);
    const int used = record() ? record()->sweepCounts : 0;
    attempts_->setText(fmt::format("剩余次数：{}/{}", std::max(0, limit - used), limit));
    addAttempts_->setVisible(used == limit);
}

void ReadyScene::refreshEntries() {
    refreshAttempts();
    refreshRepeatSweep();
}

void ReadyScene::onRecv(const Message& message) {
    // The battle asks for the seats that a win opened; the answer may come once the player is back here.
    const auto result = message.as<msg::OperateResult>();
    // Results of other requests, and a refusal of this one, leave the scene as it is.
    if (result && result->wMsgID == MsgID::REQ_POS_INFO && result->succeeded()) app_.enterScene("TeamScene");
}

}  // namespace ms
