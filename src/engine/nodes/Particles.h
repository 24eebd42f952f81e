#pragma once

#include "engine/scene/Node.h"

namespace ms {

struct ParticleData;

/// A particle set from a ".plist" file. Particles are made only when the node is drawn, so a game without a window
/// pays for a clock and nothing more.
class Particles : public NodeOf<Particles> {
public:
    /// Throws when the file is missing or damaged.
    explicit Particles(const std::string& path);

    /// The particles already out live on.
    void stopEmitting();
    void restart();
    /// Emission has ended and the last particle is gone.
    bool finished() const;
    Particles& removeWhenFinished();
    /// Replaces the file's spread of particle lives around their mean.
    Particles& setLifeVariance(double seconds);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        double birth, life;
        /// Where the node was in the scene at the birth.
        Vec2 origin;
        Vec2 offset, velocity;
        double startSize, endSize, rotation, spin;
    };

    double longestLife() const;
    void emitUpToNow(Vec2 origin);
    void spawn(double birth, Vec2 origin);
    void drawParticle(Renderer& renderer, const DrawState& state, const Particle& particle) const;

    std::shared_ptr<const ParticleData> data_;
    std::vector<Particle> particles_;
    double age_ = 0;
    double emissionEnd_ = 0;
    double nextBirth_ = 0;
    double lastDrawnAge_ = 0;
    std::optional<Vec2> lastOrigin_;
    bool removeWhenFinished_ = false;
    std::optional<double> lifeVariance_;
};

}  // namespace ms
