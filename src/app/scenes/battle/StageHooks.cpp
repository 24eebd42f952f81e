// What the battle triggers between and during waves: the rush, the story, the tutorial and the new-monster cards.

#include <cmath>

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/scenes/battle/BattleAim.h"
#include "app/scenes/battle/BattleHud.h"
#include "app/scenes/battle/BattlePause.h"
#include "app/scenes/battle/BattleStory.h"
#include "app/scenes/battle/BattleTutorial.h"
#include "app/scenes/battle/GunSwapMenu.h"
#include "app/scenes/battle/NewMonsterCards.h"
#include "app/scenes/battle/ShipControls.h"
#include "app/scenes/battle/SpartaPanel.h"
#include "app/scenes/battle/StageScene.h"
#include "app/scenes/shared/Newbie.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {}  // namespace

// The rush

void StageScene::updateEnergy(double amount, std::optional<Vec2> from) {
    // Without a SpartaData row there is no threshold to measure energy against, so the panel stays
    // untouched.
    if (mode_ == Mode::trial || !map_->rush().SpartaData) return;
    if (!from) {
        // During the rush, the energy left.
        if (SpartaPanel* panel = sparta_.get()) panel->show(amount, map_->rush().SpartaData->acceptCond);
        return;
    }
    // Energy earned while the rush pattern runs gets no flight, since the bar is then showing what
    // is left to spend.
    if (map_->rush().isPatternType) return;
    if (SpartaPanel* panel = sparta_.get()) panel->flyEnergy(*map_, amount, *from);
}

// Energy equal to acceptCond is enough: with 100 needed, 99 refuses the tap and 100 starts the
// rush. The outcome is empty while the battle is undecided, so it is tested before being compared
// with 0, which means a loss.
void StageScene::spartaTapped() {
    const db::Sparta* row = map_->rush().SpartaData;
    const bool lost = map_->outcome().clear && *map_->outcome().clear == 0;
    if (isSparta_ || isWin_ || !row || map_->rush().energy < row->acceptCond || lost) return;
    playSound("stage", "spart");
    spartaPattern();
}

void StageScene::spartaPattern() {
    // Set before the intro plays, so that a second tap during it is turned away by spartaTapped().
    isSparta_ = true;
    pause(2);
    sparta_->begin();
    SpartaPanel::playIntro(*widgets_, [this] { loadSpartaBg(); });
}

// Second half of the rush's start, called back by the intro. It lifts the pause asked for in
// spartaPattern(), and hides the pause button until returnFightScenes() shows it again.
void StageScene::loadSpartaBg() {
    resume();
    sparta_->rushOn();
    map_->startRush();
    pause_->showButton(false);
    aim_->hideReticle();
}

void StageScene::returnFightScenes() {
    // Either flag is enough to go on: isSparta_ is the scene's own, set at the tap, while
    // isPatternType belongs to the map. With neither set there is no rush to leave.
    if (!isSparta_ && !map_->rush().isPatternType) return;
    pause_->showButton(true);
    map_->endRush();
    isSparta_ = false;
    controls_->controlBtnShow(liveUser());
    if (SpartaPanel* panel = sparta_.get()) panel->end();
}

// The story

void StageScene::showDrama(const db::Story& row) {
    if (isLose_) return;
    const bool dialogue = row.type == db::StoryType::dialogue;
    // A timed line stays under any dialogue that follows it.
    auto& drama = add<Drama>(row, *this).atZ(dialogue ? Drama::kZ : Drama::kZ - 1);
    drama.setName("drama");
    // Only a dialogue stops the battle; a timed line plays over the running fight. dramaStar stays
    // set until resume() clears it, and newbieShow() passes it on to the tutorial.
    if (dialogue) {
        pause(2);
        dramaStar = true;
    }
}

void StageScene::dramaShow() {
    if (isLose_) return;
    // A trial keeps its story to itself, but its boss still ends it.
    const auto show = [this](const db::Story& row) { showDrama(row); };
    // The order decides what a wave shows: a due story comes first and ends the call, then a win
    // on a fallen boss, then the tutorial or the tips. An open newbieNode holds the story back.
    if (story_ && mode_ != Mode::trial && !newbieNode && tellDueStory(*this, *story_, map_->waves().timeIndex, show))
        return;
    if (winOnFallenBoss(*map_)) return;
    if (map_->data() && Newbie::IsAddNewbie(liveUser(), app_.db(), map_->data()->id, map_->waves().timeIndex))
        return newbieShow();
    newbietipsShow();
}

// The tutorial

void StageScene::newbieShow() {
    // A map without a data row has no tutorial, and the test keeps its id from being read. Tips
    // follow in either case.
    const bool shown =
        map_->data() &&
        showBattleTutorial(
            app_, *this, map_->data()->id, map_->waves().timeIndex, dramaStar,
            {.pause = [this] { pause(2); }, .resume = [this] { resume(); }, .again = [this] { newbieShow(); }});
    if (shown) controls_->controlBtnShow(liveUser());
    newbietipsShow();
}

void StageScene::newbietipsShow() {
    if (!ended_) tips_.show(*this, map_->waves().timeIndex);
}

// New monsters

void StageScene::judgeNewMonsterShow() {
    cards_->judgeNewMonsterShow(*map_);
}

}  // namespace ms
