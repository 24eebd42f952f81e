/*
 * Emits particles lazily: updates only move a clock, while drawing drops the dead, makes the
 * births now due and works out each look from the particle's age. Positions come from a closed
 * formula over stored birth values, so undrawn frames need no catching up step by step.
 */
#include "engine/nodes/Particles.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ParticleData.h"
#include "engine/render/Renderer.h"

namespace ms {

Particles::Particles(const std::string& path) : data_(engine().assets().particles(path)) {
    restart();
    onUpdate([this](double dt) {
        age_ += dt;
        if (removeWhenFinished_ && finished()) remove();
    });
}

void Particles::restart() {
    particles_.clear();
    age_ = lastDrawnAge_ = 0;
    // Prewarming puts the first birth one longest life in the past, so the first draw shows a full
    // effect. A burst, duration 0, must start at exactly 0, the value `emitUpToNow` waits for.
    nextBirth_ = data_->prewarm && data_->duration != 0 ? -longestLife() : 0;
    emissionEnd_ = data_->duration < 0 ? std::numeric_limits<double>::infinity() : data_->duration;
}

void Particles::stopEmitting() {
    emissionEnd_ = std::min(emissionEnd_, age_);
}

Particles& Particles::setLifeVariance(double seconds) {
    lifeVariance_ = seconds;
    return *this;
}

double Particles::longestLife() const {
    return data_->lifespan.mean + lifeVariance_.value_or(data_->lifespan.variance);
}

bool Particles::finished() const {
    // Goes by the clock alone, so it comes true even when nothing is drawn; endless emission never
    // gets there.
    return age_ >= emissionEnd_ + longestLife();
}

Particles& Particles::removeWhenFinished() {
    removeWhenFinished_ = true;
    return *this;
}

void Particles::emitUpToNow(Vec2 origin) {
    // The whole burst is born at 0 on the first draw, and 1 then marks it as done until `restart`.
    if (data_->duration == 0) {
        for (int i = 0; nextBirth_ == 0 && i < data_->maxParticles; ++i) spawn(0, origin);
        nextBirth_ = 1;
        return;
    }
    const Vec2 previous = lastOrigin_.value_or(origin);
    const double sinceDrawn = std::max(age_ - lastDrawnAge_, kStepSeconds);
    // Births more than one longest life ago are passed over: after 60 seconds undrawn with lives
    // up to 2, making resumes at 58.
    nextBirth_ = std::max(nextBirth_, age_ - longestLife());
    for (; nextBirth_ <= std::min(age_, emissionEnd_); nextBirth_ += 1 / data_->emissionRate) {
        // Births are spread along the way that the node has come, so that a fast trail has no gaps.
        const double back = std::min(1.0, (age_ - nextBirth_) / sinceDrawn);
        // With the last draw 0.1 seconds ago and the birth 0.025 ago, the particle starts a
        // quarter of the way back.
        spawn(nextBirth_, origin + (previous - origin) * back);
    }
    lastOrigin_ = origin;
    lastDrawnAge_ = age_;
}

void Particles::spawn(double birth, Vec2 origin) {
    const ParticleData& data = *data_;
    Random& random = engine().effectsRandom();
    ParticleData::Spread lifespan = data.lifespan;
    if (lifeVariance_) lifespan.variance = *lifeVariance_;
    const double life = lifespan.roll(random);
    // A birth over the limit is dropped, not put off.
    if (birth + life <= age_ || std::ssize(particles_) >= data.maxParticles) return;
    const double size = data.startSize.roll(random);
    particles_.push_back({.birth = birth,
                          .life = life,
                          .origin = origin,
                          .offset = {data.offsetX.roll(random), data.offsetY.roll(random)},
                          .velocity = Vec2::fromAngle(toRadians(data.angle.roll(random))) * data.speed.roll(random),
                          .startSize = size,
                          .endSize = data.endSize ? data.endSize->roll(random) : size,
                          .rotation = data.rotation.roll(random),
                          .spin = data.spin.roll(random)});
}

void Particles::draw(Renderer& renderer, const DrawState& state) {
    if (data_->texture->size.width <= 0) return;
    // Removing the dead first frees places under `maxParticles` for the births that follow.
    std::erase_if(particles_, [this](const Particle& particle) { return particle.birth + particle.life <= age_; });
    emitUpToNow({state.transform.tx, state.transform.ty});
    for (const Particle& particle : particles_) drawParticle(renderer, state, particle);
}

void Particles::drawParticle(Renderer& renderer, const DrawState& state, const Particle& particle) const {
    const ParticleData& data = *data_;
    const double time = age_ - particle.birth;
    const double share = time / particle.life;
    DrawState look = state.tinted(mix(data.startColor, data.endColor, share));
    if (share < data.fadeIn) look = look.faded(share / data.fadeIn);
    look.additive |= data.additive;
    // A free particle stays where it was born when the node moves on, but still takes the node's
    // present rotation and scale.
    if (data.free) {
        look.transform.tx = particle.origin.x;
        look.transform.ty = particle.origin.y;
    }

    const Size size = data.texture->size;
    const double scale = std::max(0.0, std::lerp(particle.startSize, particle.endSize, share)) / size.width;
    const Vec2 position = particle.offset + particle.velocity * time + data.gravity * (time * time / 2);
    look.transform =
        look.transform * Transform::from(position, particle.rotation + particle.spin * time, {scale, scale});
    renderer.draw(*data.texture, {0, 0, size.width, size.height}, Rect::around({}, size), look);
}

}  // namespace ms
