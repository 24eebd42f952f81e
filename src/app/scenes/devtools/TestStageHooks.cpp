// What the test battle triggers during and between waves: the rush, the story, the tutorial and the tips.

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/BattleStory.h"
#include "app/scenes/battle/BattleTutorial.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/devtools/TestStageScene.h"
#include "app/scenes/shared/Newbie.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {}  // namespace

// The rush

void TestStageScene::updateEnergy(double amount, std::optional<Vec2> from) {
    SpartaPanel* panel = sparta_.get();
    if (!panel || !map_->rush().SpartaData) return;
    if (!from) {
        // During the rush, the energy left.
        panel->show(amount, map_->rush().SpartaData->acceptCond);
    } else if (!map_->rush().isPatternType) {
        panel->flyEnergy(*map_, amount, *from);
    }
}

void TestStageScene::spartaTapped() {
    const db::Sparta* row = map_->rush().SpartaData;
    if (isSparta_ || !row || map_->rush().energy < row->acceptCond) return;
    playSound("stage", "spart");
    spartaPattern();
}

void TestStageScene::spartaPattern() {
    isSparta_ = true;
    controlBtnShow();
    // The intro plays behind a layer that keeps the touches off the battle.
    pause(1);
    sparta_->begin();
    SpartaPanel::playIntro(*widgets_, [this] { loadSpartaBg(); });
}

void TestStageScene::loadSpartaBg() {
    resume();
    sparta_->rushOn();
    map_->startRush();
    pause_->showButton(false);
    aim_->hideReticle();
}

void TestStageScene::returnFightScenes() {
    if (!isSparta_ && !map_->rush().isPatternType) return;
    pause_->showButton(true);
    map_->endRush();
    isSparta_ = false;
    controlBtnShow();
    if (SpartaPanel* panel = sparta_.get()) panel->end();
}

// The story

void TestStageScene::showDrama(const db::Story& row) {
    auto& drama = add<Drama>(row, *this).atZ(Drama::kZ);
    drama.setName("drama");
    if (row.type == db::StoryType::dialogue) {
        pause(2);
        dramaStar = true;
    }
}

void TestStageScene::dramaShow() {
    const auto show = [this](const db::Story& row) { showDrama(row); };
    if (story_ && !newbieNode && tellDueStory(*this, *story_, map_->waves().timeIndex, show)) return;
    // Even a battle already lost is won by its fallen boss.
    if (winOnFallenBoss(*map_)) return;
    if (Newbie::IsAddNewbie(app_.user(), app_.db(), user_.taskID, map_->waves().timeIndex)) return newbieShow();
    newbietipsShow();
}

// The tutorial and the tips

void TestStageScene::newbieShow() {
    // A new step replaces an overlay still shown, and a step that holds the battle ends with its touch.
    const bool shown = showBattleTutorial(app_, *this, user_.taskID, map_->waves().timeIndex, dramaStar,
                                          {.pause = [this] { pause(2); },
                                           .resume = [this] { resume(); },
                                           .again = [this] { newbieShow(); },
                                           .waitsForShown = false,
                                           .againAfterHold = false});
    if (shown) controlBtnShow();
    newbietipsShow();
}

void TestStageScene::newbietipsShow() {
    tips_.show(*this, map_->waves().timeIndex);
}

}  // namespace ms
