#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

/// What a particle property list describes: an emitter whose particles fly under gravity. Lengths are in
/// points, times in seconds, angles in degrees.
struct ParticleEffect {
    /// A value that differs from particle to particle, by up to `variance` either way.
    struct Varied {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };

    /// Read once and kept. A missing or malformed file is logged and gives an effect without particles.
    static const ParticleEffect& load(std::string_view file);

    std::string picture;
    Blend blend = Blend::Normal;
    std::size_t maxParticles = 0;
    float duration = 0;  ///< of the emission; negative for ever
    Vec2 gravity;
    Varied life, angle, speed, x, y;
    Varied radialAcceleration, tangentialAcceleration;
    Varied startSize, endSize;  ///< a negative end size keeps the start size
    Varied startSpin, endSpin;
    std::array<Varied, 4> startColor, endColor;
};

}  // namespace engine
