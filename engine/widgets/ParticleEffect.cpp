/*
 * Translates a particle property list into a `ParticleEffect`. `load` runs `read` through
 * `loadedOnce`; `read` gathers means and variances, then gives up the whole effect if it could not
 * emit anything. The variances stay unresolved until `Varied::draw` picks a value for one
 * particle.
 */
#include "engine/widgets/ParticleEffect.h"

#include "engine/base/LoadedOnce.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;
constexpr int kBlendFactorOne = 1;

ParticleEffect read(const std::string& file) {
    const PropertyList list = PropertyList::load(file);
    if (list.empty()) return {};
    const auto varied = [&](const std::string& mean, const std::string& variance) {
        return ParticleEffect::Varied{list[mean].asFloat(), list[variance].asFloat()};
    };
    // For keys that follow the plain pattern: "speed" goes with "speedVariance". The acceleration
    // keys do not, so they are spelt out.
    const auto withVariance = [&](const std::string& key) { return varied(key, key + "Variance"); };

    // The count is clamped before the cast, so a negative one becomes 0 instead of wrapping round.
    // The mean of `x` and `y` is 0, which centres the births on the node.
    ParticleEffect effect{
        .picture = list["textureFileName"].asString(),
        .blend = list["blendFuncDestination"].asInt() == kBlendFactorOne ? Blend::Additive : Blend::Normal,
        .maxParticles = static_cast<std::size_t>(std::clamp(list["maxParticles"].asInt(), 0, kMostParticles)),
        .duration = list["duration"].asFloat(),
        .gravity = {list["gravityx"].asFloat(), list["gravityy"].asFloat()},
        .life = withVariance("particleLifespan"),
        .angle = withVariance("angle"),
        .speed = withVariance("speed"),
        .x = {0, list["sourcePositionVariancex"].asFloat()},
        .y = {0, list["sourcePositionVariancey"].asFloat()},
        .radialAcceleration = varied("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = varied("tangentialAcceleration", "tangentialAccelVariance"),
        .startSize = withVariance("startParticleSize"),
        .endSize = withVariance("finishParticleSize"),
        .startSpin = withVariance("rotationStart"),
        .endSpin = withVariance("rotationEnd"),
    };
    const std::array<std::string, 4> channels{"Red", "Green", "Blue", "Alpha"};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Here the channel comes last, as in "startColorVarianceRed", so `withVariance` would ask
        // for the wrong key.
        effect.startColor[i] = varied("startColor" + channels[i], "startColorVariance" + channels[i]);
        effect.endColor[i] = varied("finishColor" + channels[i], "finishColorVariance" + channels[i]);
    }
    // The emission rate divides by the mean life, so it must be above 0; written this way, the
    // test turns down NaN as well.
    if (effect.maxParticles == 0 || !(effect.life.mean > 0) || effect.picture.empty()) {
        logLine("Not a particle effect: %s", file.c_str());
        return {};
    }
    const std::string beside = std::filesystem::path(file).parent_path() / effect.picture;
    // A picture next to the effect file wins; otherwise the name stays as the list gave it.
    if (files::find(beside)) effect.picture = beside;
    return effect;
}

}  // namespace

float ParticleEffect::Varied::draw() const {
    // With mean 10 and variance 3, a fraction of 0.25 gives 10 + 3 * -0.5 = 8.5.
    return variance == 0 ? mean : mean + variance * (2 * randomFraction() - 1);
}

const ParticleEffect& ParticleEffect::load(std::string_view file) {
    return loadedOnce<read>(file);
}

}  // namespace engine
