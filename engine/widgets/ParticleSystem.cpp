/*
 * Emits, moves and draws the particles of one effect. Each `update` adds the births that are due,
 * advances the living and erases the expired; `draw` then works out size, spin and colour from the
 * age alone. A particle keeps the node's world transform from its birth, so moving the node later
 * leaves it on its course.
 */
#include "engine/widgets/ParticleSystem.h"

#include <numbers>

#include "engine/render/TextureCache.h"
#include "engine/scene/NodeFacts.h"
#include "engine/widgets/ParticleEffect.h"

namespace engine {
namespace {

Vec2 direction(float degrees) {
    const float angle = degrees * (std::numbers::pi_v<float> / 180);
    return {std::cos(angle), std::sin(angle)};
}

Rgba drawColor(const std::array<ParticleEffect::Varied, 4>& channels) {
    const auto channel = [&](int i) { return std::clamp(channels[i].draw(), 0.0f, 1.0f); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : file_(file), effect_(ParticleEffect::load(file)) {
    if (!effect_.picture.empty()) picture_ = textureCache().load(effect_.picture);
    // `update` stops at this number, so the list need not reallocate.
    particles_.reserve(effect_.maxParticles);
    scheduleUpdate();
}

bool ParticleSystem::isEmitting() const {
    return effect_.duration < 0 || elapsed_ < effect_.duration;
}

ParticleSystem::Particle ParticleSystem::bear() const {
    const Vec2 heading = direction(effect_.angle.draw());
    // Drawn once and kept, since a negative mean end size makes the particle end at the very size
    // it started with.
    const float size = std::max(0.0f, effect_.startSize.draw());
    return {.birthplace = getTransformToWorld(),
            .position = {effect_.x.draw(), effect_.y.draw()},
            .velocity = heading * effect_.speed.draw(),
            .radialAcceleration = effect_.radialAcceleration.draw(),
            .tangentialAcceleration = effect_.tangentialAcceleration.draw(),
            .age = 0,
            .life = effect_.life.draw(),
            .startSize = size,
            .endSize = effect_.endSize.mean < 0 ? size : std::max(0.0f, effect_.endSize.draw()),
            .startSpin = effect_.startSpin.draw(),
            .endSpin = effect_.endSpin.draw(),
            .startColor = drawColor(effect_.startColor),
            .endColor = drawColor(effect_.endColor)};
}

void ParticleSystem::update(float seconds) {
    if (isEmitting()) {
        // At this rate the emitter just keeps its greatest number alive.
        const auto most = static_cast<float>(effect_.maxParticles);
        // The fraction is carried over: 100 particles living 2 seconds make 50 a second, so 0.05
        // seconds add 2.5, of which two are born and 0.5 waits. The cap keeps a long frame or a
        // full list from piling up more than one full load.
        owed_ = std::min(most, owed_ + most / effect_.life.mean * seconds);
        for (; owed_ >= 1 && particles_.size() < effect_.maxParticles; --owed_) particles_.push_back(bear());
        elapsed_ += seconds;
    }
    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // A particle right at its origin has no outward direction; zero avoids dividing by its
        // distance.
        const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2{};
        const Vec2 acceleration = effect_.gravity + outwards * particle.radialAcceleration +
                                  Vec2{-outwards.y, outwards.x} * particle.tangentialAcceleration;
        // Velocity goes first, so the position already moves by the new one.
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // A life drawn as zero or less ends here in the same update, so `draw` does not divide by it.
    // The negated test also erases a NaN life.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
    // Kept last, because removal may destroy this node.
    if (autoRemove_ && !isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform&, Rgba color) const {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The axis holds both turn and size: size 32 at spin 0 gives (32, 0), and `pose` enlarges
        // the unit quad to 32 points around its centre.
        const Vec2 axis = direction(-std::lerp(particle.startSpin, particle.endSpin, t)) *
                          std::lerp(particle.startSize, particle.endSize, t);
        const Transform pose{axis.x, axis.y, -axis.y, axis.x, particle.position.x, particle.position.y};
        // The birthplace stands in for the node's present transform, which is why that parameter
        // has no name.
        list.addQuad(picture_, particle.birthplace * pose, {-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1},
                     color * lerp(particle.startColor, particle.endColor, t), effect_.blend);
    }
}

void ParticleSystem::describe(NodeFacts& facts) const {
    facts.picture = file_;
}

}  // namespace engine
