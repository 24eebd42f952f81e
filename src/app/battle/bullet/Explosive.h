#pragma once

#include "app/battle/bullet/Bullet.h"
#include "engine/scene/Handle.h"

namespace ms::battle {

/// The explosive shell ("baozha"): flies straight and explodes on contact, or flies to its side's aim point and
/// explodes there. Whatever it touches takes damage only through the explosion's square.
class BaoZhaBullet : public Bullet {
public:
    using Bullet::Bullet;

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    void showData() override;

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

    /// The hit sound, the damage of the square and the explosion's picture.
    void explodeBullet();
    /// The square's damage and picture, without the sound.
    void detonate();
    /// The damage of the square alone.
    bool blast();

private:
    bool aimsAtPoint() const;
    std::optional<double> aimX() const;
};

/// The homing missile ("zhuizong") of the missile battery: steers toward its target with a limited turn, finds the
/// nearest target itself when it has none, and explodes on contact. The opponent's missiles steer in mirrored angles.
class ZhuiZongBullet : public BaoZhaBullet {
public:
    using BaoZhaBullet::BaoZhaBullet;

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    /// Given by the missile battery right after the factory made it.
    void attackTarget(Actor& target) { target_ = Handle<Actor>(target); }
    Actor* target() const { return target_.get(); }
    /// In the missile's own angles: mirrored for the opponent's side, where 0 flies left.
    double direction() const { return dir_; }

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

private:
    void setInterl(Vec2 at, double direction, double speed, double duration);
    void moveToTarget(double dt);
    void selectTarget();
    bool mirrored() const { return camp == Camp::opponent; }
    bool isCandidate(const Actor& object) const;

    Handle<Actor> target_;
    double dir_ = 0;
};

}  // namespace ms::battle
