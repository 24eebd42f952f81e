#pragma once

#include "app/battle/bullet/Bullet.h"
#include "engine/scene/Handle.h"

namespace ms::battle {

/// The lightning projectile ("shandian"): flies straight, and its first hit starts a chain when more than one enemy
/// is on the field. A ship that it touches takes no damage, but a chain may start on it.
class ShanDianBullet : public Bullet {
public:
    using Bullet::Bullet;

    void showData() override;

protected:
    void updatePlayerType(double dt) override;

private:
    void startChain(Actor& first);
};

/// A chain link: a stretched picture that stands on one object and points at the next, jumping every 0.3 s to the
/// nearest monster it has not struck, each jump with the next damage factor of its row.
class Lightning : public Actor {
public:
    static constexpr double kJumpTime = 0.3;

    Lightning(const db::BulletRow& row, Actor& first, Map& map);

    Layer layer() const override { return Layer::bullet; }
    void update(double dt) override;
    void die() override;
    /// The first jump and the first drawing, in the frame of the projectile's hit.
    void build();

    double damage = 0;
    int jumpCount() const { return jumpCount_; }
    Actor* standsOn() const { return curMonster_.get(); }
    Actor* pointsAt() const { return targetMonster_.get(); }

private:
    void jump();
    void keep();
    void spend() { death = Death::removed; }

    const db::BulletRow& row_;
    Handle<Actor> curMonster_;
    Handle<Actor> targetMonster_;
    HitRecord passMonster_;
    int jumpCount_ = 1;
    double beginTime_ = 0;
};

}  // namespace ms::battle
