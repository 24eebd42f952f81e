#include "app/scenes/battle/BattleStory.h"

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/Stage.h"
#include "app/db/TextRows.h"
#include "app/scenes/story/StoryQueue.h"

namespace ms {

bool tellDueStory(Node& scene, StoryQueue& story, int wave, std::function<void(const db::Story&)> show) {
    const db::Story* row = story.takeDue(wave);
    if (!row) return false;
    if (row->delay <= 0) {
        show(*row);
    } else {
        scene.after(row->delay, [row, show = std::move(show)] { show(*row); });
    }
    return true;
}

bool winOnFallenBoss(battle::Stage& map) {
    if (!map.outcome().boosDie) return false;
    // Even a ship that fell with the boss: the revive, if it comes, finds the battle won.
    map.settle(1);
    if (battle::Mother* ship = map.mother.get()) ship->win();
    return true;
}

}  // namespace ms
