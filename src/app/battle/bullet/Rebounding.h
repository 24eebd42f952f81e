#pragma once

#include "app/battle/bullet/Bullet.h"

namespace ms::battle {

/// The boomerang ("huixuan"): slows on its way out, turns back at its row's distance and is spent once it passes
/// behind its start, hitting everything it touches on both ways, each target once and at full damage.
class HuiXuanBullet : public Bullet {
public:
    using Bullet::Bullet;

    enum class State { outbound = 1, returning = 2 };

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    State state() const { return state_; }
    double speed() const { return speed_; }

protected:
    void advance(double dt) override;
    void updatePlayerType(double dt) override;

private:
    bool behindStart() const;

    Vec2 startPos_;
    double dir_ = 0;
    double speed_ = 0;
    State state_ = State::outbound;
    Vec2 heading_;
    double addSpeed_ = 0;
};

/// The bouncing projectile ("tanshe"): flies straight, and after each contact heads for the nearest target it has not
/// hit yet, each contact with the next damage factor; it is spent at a contact past its last factor.
class TanSheBullet : public Bullet {
public:
    using Bullet::Bullet;

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    void showData() override;
    int jumpCount() const { return jumpCount_; }

protected:
    void updatePlayerType(double dt) override;

private:
    void setInterl(Vec2 at, double direction, double speed, double duration);
    /// The factor of the next contact; none once they are used up.
    const double* factor() const;
    void ejection();

    int jumpCount_ = 0;
};

}  // namespace ms::battle
