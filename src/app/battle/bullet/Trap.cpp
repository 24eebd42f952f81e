/*
 * Runs an area that strikes on a timetable instead of once on contact, and that may drift after
 * its side's aim point. Each frame advance() moves it, then pulses if a gap has run out, then ages
 * it, so a pulse due in the last frame still lands, and lands at the new position. Following
 * queues moves that runMoves() plays out side by side.
 */
#include "app/battle/bullet/Trap.h"

#include <algorithm>

#include "app/battle/Map.h"
#include "app/battle/bullet/ShipAccess.h"
#include "app/db/BulletRows.h"

namespace ms::battle {

namespace {}  // namespace

void XianJingBullet::set(Vec2 at, double, double, std::optional<double> duration) {
    placeAt(at);
    lifetime_ = duration.value_or(row().special.time);
}

void XianJingBullet::advance(double dt) {
    follow();
    runMoves(dt);
    time_ += dt;
    const std::vector<double>& gaps = row().special.interval;
    // The gaps are walked once, with at most one pulse in a frame; taking off the gap carries the
    // excess over. Gaps of 0.5 and 0.2 s strike at 0.5 and 0.7 s.
    if (static_cast<std::size_t>(index_) < gaps.size() && time_ + kTimeSlack >= gaps[index_]) {
        time_ -= gaps[index_];
        ++index_;
        if (!spent()) pulse();
    }
    life_ += dt;
    if (life_ + kTimeSlack >= lifetime_) spend();
}

void XianJingBullet::follow() {
    const db::BulletSpecial& special = row().special;
    if (!special.isMove || !special.moveSpeed || *special.moveSpeed <= 0) return;
    const std::optional<Vec2> aim = camp == Camp::own ? playerAimOf(*map) : opponentAimOf(*map);
    // A move is queued only when the aim point changes, not on every frame.
    if (!aim || aim == movedToward_) return;
    movedToward_ = aim;
    if (!special.isInertia) moves_.clear();
    const Vec2 displacement = *aim - position();
    moves_.push_back({displacement, displacement.length() / *special.moveSpeed, 0});
}

void XianJingBullet::runMoves(double dt) {
    Vec2 step;
    for (Move& move : moves_) {
        // The clamped shares keep a move's steps from adding up to more than its displacement: a
        // 100-unit move over 1 s that goes from 0.4 to 0.5 adds 10.
        const double before = move.duration > 0 ? std::min(move.elapsed / move.duration, 1.0) : 1.0;
        move.elapsed += dt;
        const double after = move.duration > 0 ? std::min(move.elapsed / move.duration, 1.0) : 1.0;
        step += move.displacement * (after - before);
    }
    std::erase_if(moves_, [](const Move& move) { return move.elapsed + kTimeSlack >= move.duration; });
    if (step != Vec2{}) placeAt(position() + step);
}

void XianJingBullet::pulse() {
    map->queryObject(
        *this,
        [&](Actor& target) {
            strike(target, damage, true, false);
            hitEffect(&target);
        },
        kUnitLayers, [&](Actor& target) { return mayHit(target); });
    for (Actor* ship : {touchedPlayerShip(), touchedOpponentShip()})
        if (ship) {
            strikeShip(*ship, damage);
            hitEffect(ship);
        }
}

void XianJingBullet::buildHitEffect(const std::string& file, Vec2, Actor* target) {
    if (file.empty()) return;
    if (!target) return Bullet::buildHitEffect(file, shapeCenter(), nullptr);
    // On the struck object itself, so that it moves with it.
    const Vec2 at = target->size().center();
    withResources([&] { map->addEffect({.file = bulletPath(file), .x = at.x, .y = at.y}, target); });
}

void XianJingBullet::showData() {
    drawZone(size().center() + row().special.centerPoint, row().special.range);
    Bullet::showData();
}

}  // namespace ms::battle
