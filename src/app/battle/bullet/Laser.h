#pragma once

#include "app/battle/bullet/Bullet.h"

namespace ms::battle {

/// A laser's emitter ("jiguang"): stands at the gun that fired it, turns every frame toward its side's aim point and
/// releases a segment at its row's interval, up to its count. Its own touch also hits, once, and ends it.
class JiGuangBullet : public Bullet {
public:
    JiGuangBullet(const db::BulletRow& row, Map& map, Camp camp, BulletAttack attack);

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    int count() const { return count_; }
    std::optional<Vec2> startPos() const { return startPos_; }

protected:
    void advance(double dt) override;

private:
    double interval() const;

    BulletAttack atk_;
    std::optional<Vec2> startPos_;
    double time_ = 0;
    int count_ = 0;
    double life_ = 0;
};

/// A laser's segment ("jiguangfushu"): flies out from the gun point and stays on the ray toward the current aim point,
/// so the beam sweeps as the aim moves. A piercing segment hits each target once, the later ones reduced.
class JiGuangFuShuBullet : public Bullet {
public:
    using Bullet::Bullet;

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

private:
    void crossUpdateHit();
    double hitDamage() const;

    double age_ = 0;
    bool isCross_ = false;
};

/// Where a laser of this camp points from a reference point: its side's aim point, never behind the reference.
std::optional<Vec2> laserAim(const Map& map, Camp camp, Vec2 reference);

}  // namespace ms::battle
