#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleEffect;

/// Emits the particles of a property list from its position. They stay where they were born, so a moving
/// emitter leaves a trail.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }
    explicit ParticleSystem(std::string_view file);

    /// Removes the node when the emission is over and the last particle has gone.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
    void describe(NodeFacts& facts) const override;

private:
    struct Particle {
        Transform birthplace;
        Vec2 position, velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize, startSpin, endSpin;
        Rgba startColor, endColor;
    };

    bool isEmitting() const;
    Particle bear() const;

    std::string file_;
    const ParticleEffect& effect_;
    Ref<Texture> picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool autoRemove_ = false;
};

}  // namespace engine
