#pragma once

#include <functional>

namespace ms {

class Node;
class StoryQueue;

namespace battle {
class Stage;
}

namespace db {
struct Story;
}

/// Has `show` tell the story row due at `wave`, at once or after its delay on `scene`. False when none is due.
bool tellDueStory(Node& scene, StoryQueue& story, int wave, std::function<void(const db::Story&)> show);
/// A fallen boss wins the battle once no story is left to tell, whatever became of the ship.
bool winOnFallenBoss(battle::Stage& map);

}  // namespace ms
