/*
 * Chooses on each frame where the opposing ship shoots: at the player's weak point once the
 * watching time has passed kWatchSeconds, else at the last living monster, else at a random height
 * on a fixed x. Only decisionTime_ is carried from frame to frame; the targets are searched for
 * anew.
 */
#include "app/scenes/pvp/AiOpponent.h"

#include "app/battle/Map.h"
#include "app/battle/ship/OtherMother.h"

namespace ms {
namespace {

constexpr int kWeakPointType = 9;

battle::Actor* playersWeakPoint(const battle::Map& map) {
    for (const Handle<battle::Actor>& unit : map.layer(battle::Layer::summonbullet)) {
        battle::Actor* actor = unit.get();
        if (actor && !actor->death && actor->rowType() == kWeakPointType && actor->camp == battle::Camp::own)
            return actor;
    }
    return nullptr;
}

// Searches from the back of the layer, so the living monster that stands latest in its list is
// taken.
battle::Actor* lastMonster(const battle::Map& map) {
    const auto& monsters = map.layer(battle::Layer::monster);
    for (auto unit = monsters.rbegin(); unit != monsters.rend(); ++unit)
        if (battle::Actor* actor = unit->get(); actor && !actor->death) return actor;
    return nullptr;
}

}  // namespace

void AiOpponent::frame(double dt) {
    battle::Actor* marker = playersWeakPoint(map_);
    battle::Actor* target = nullptr;
    if (marker) {
        decisionTime_ += dt;
        if (decisionTime_ > kWatchSeconds) target = marker;
    } else if (decisionTime_ > kWatchSeconds) {
        decisionTime_ = 0;
    }
    battle::OtherMother* ship = map_.otherMother.get();
    // The watching time above runs on even without a living ship; only the shot needs one.
    if (!ship || ship->death) return;
    if (!target) target = lastMonster(map_);
    const Vec2 at = target ? target->position()
                           : Vec2{kFallbackX, static_cast<double>(map_.random().between(kFallbackLow, kFallbackHigh))};
    ship->attack(at);
}

}  // namespace ms
