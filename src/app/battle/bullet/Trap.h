#pragma once

#include <vector>

#include "app/battle/bullet/Bullet.h"

namespace ms::battle {

/// The trap ("xianjing"): stays at its side's aim point for its row's time and strikes everything that overlaps it in
/// pulses at the listed gaps, with no once-only rule. It may follow the aim point; with inertia, earlier following
/// moves run on and add up with the new one.
class XianJingBullet : public Bullet {
public:
    using Bullet::Bullet;

    void set(Vec2 at, double direction, double speed, std::optional<double> duration = std::nullopt) override;
    void showData() override;
    /// Pulses struck so far.
    int pulses() const { return index_; }

protected:
    void advance(double dt) override;
    void updatePlayerType(double) override {}
    void buildHitEffect(const std::string& file, Vec2 at, Actor* target) override;

private:
    /// A following move: its own displacement, spread over its own time.
    struct Move {
        Vec2 displacement;
        double duration = 0;
        double elapsed = 0;
    };

    void follow();
    void runMoves(double dt);
    void pulse();

    double life_ = 0;
    double lifetime_ = 0;
    double time_ = 0;
    int index_ = 0;
    std::optional<Vec2> movedToward_;
    std::vector<Move> moves_;
};

}  // namespace ms::battle
