#pragma once

#include "app/battle/bullet/Bullet.h"

namespace ms::db {
struct Pierce;
}

namespace ms::battle {

/// The piercing projectile ("chuantou"): passes through what it hits, the first target at full damage and the rest
/// reduced. Its first pierce starts a fresh leg from the point of impact; a full-length one has a single leg and
/// reduced hits throughout. With a tick interval it strikes whatever overlaps it once per tick instead of once each.
class ChuanTouBullet : public Bullet {
public:
    ChuanTouBullet(const db::BulletRow& row, Map& map, Camp camp);

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    bool isCross() const { return isCross_; }

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

    /// One pass over everything it overlaps.
    void crossUpdateHit();
    const db::Pierce* pierce() const { return specialCross_; }

private:
    bool isFull() const;
    double hitDamage() const;
    void bulletCross(Actor& hit);
    void cross();

    const db::Pierce* specialCross_;
    bool isCross_ = false;
    std::optional<double> tickClock_;
};

/// The splitting projectile ("fenlie"): pierces (with a pierce part) or explodes on contact (with only a blast
/// square), then breaks into children fanned around the direction it was fired in.
class FenLieBullet : public ChuanTouBullet {
public:
    enum class State { piercing, contact, splitting, split };

    FenLieBullet(const db::BulletRow& row, Map& map, Camp camp);
    State state() const { return state_; }

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

private:
    void baozhaUpdateHit();
    void burst();
    void split();

    State state_;
};

}  // namespace ms::battle
