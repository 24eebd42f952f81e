/*
 * Holds the settings of one particle set as `load` fills them in, many of them a mean with a range
 * that is rolled from.
 */
#pragma once

#include <memory>

#include "engine/assets/Picture.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"

namespace ms {

class Assets;
class Files;

/// A particle set as docs/resources.md describes it.
struct ParticleData {
    // Mean 2 with variance 0.5 rolls between 1.5 and 2.5. `load` makes the variance non-negative,
    // which `longestLife` relies on.
    struct Spread {
        double mean = 0;
        double variance = 0;

        double roll(Random& random) const { return mean + random.real(-variance, variance); }
    };

    std::shared_ptr<const Picture> texture;
    int maxParticles = 0;
    double emissionRate = 0;
    double duration = 0;
    double fadeIn = 0;
    Spread lifespan, angle, speed, offsetX, offsetY, startSize, rotation, spin;
    // Empty when the file has no `endSize`, which is not the same as 0.
    std::optional<Spread> endSize;
    Vec2 gravity;
    Color startColor, endColor;
    bool additive = false;
    bool free = false;
    bool prewarm = false;

    double longestLife() const { return lifespan.mean + lifespan.variance; }

    static ParticleData load(const Files& files, Assets& assets, const std::string& path);
};

}  // namespace ms
