/*
 * Chooses one aim point per frame by falling through weak point, monster and random point, and
 * hands it to the opponent ship's `attack`.
 */
#include "app/battle/stage/AiOpponent.h"

#include "app/battle/Map.h"
#include "app/battle/ship/OtherMother.h"

namespace ms::battle {
namespace {

constexpr int kWeakPointType = 9;

Actor* playersWeakPoint(const Map& map) {
    for (const Handle<Actor>& unit : map.layer(Layer::summonbullet)) {
        Actor* actor = unit.get();
        if (actor && actor->rowType() == kWeakPointType && actor->camp == Camp::own) return actor;
    }
    return nullptr;
}

Actor* lastMonster(const Map& map) {
    const auto& monsters = map.layer(Layer::monster);
    for (auto unit = monsters.rbegin(); unit != monsters.rend(); ++unit)
        if (Actor* actor = unit->get()) return actor;
    return nullptr;
}

}  // namespace

void AiOpponent::frame(double dt) {
    Actor* marker = playersWeakPoint(map_);
    Actor* target = nullptr;
    if (marker) {
        decisionTime_ += dt;
        if (decisionTime_ > kWatchSeconds) target = marker;
    } else if (decisionTime_ > kWatchSeconds) {
        decisionTime_ = 0;
    }
    // Looked up after the watch timer has been advanced, so the timer runs even while this ship is
    // missing or dead.
    OtherMother* ship = map_.otherMother.get();
    if (!ship || ship->death) return;
    if (!target) target = lastMonster(map_);
    // A height is drawn just when there is no target, so this call advances the map's random
    // sequence in those frames alone.
    const Vec2 at = target ? target->position()
                           : Vec2{kFallbackX, static_cast<double>(map_.random().between(kFallbackLow, kFallbackHigh))};
    ship->attack(at);
}

}  // namespace ms::battle
