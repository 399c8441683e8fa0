#pragma once

#include <string_view>

#include "engine/actions/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of which a percentage is shown. Anchored at its centre; empty at first.
class ProgressBar : public Node {
public:
    enum class Fill { Rightwards, Upwards };

    static ProgressBar* create(std::string_view picture, Fill fill) {
        return make<ProgressBar>(picture, fill);
    }
    ProgressBar(std::string_view picture, Fill fill);

    float getPercentage() const { return percentage_; }
    /// Held to 0..100; a value that is not a number counts as full.
    void setPercentage(float percentage);

    void draw(DrawList& list, const Transform& toWorld, Rgba color) const override;
    void describe(NodeFacts& facts) const override;

private:
    Ref<Texture> picture_;
    Fill fill_;
    float percentage_ = 0;
};

/// An action for a `ProgressBar`.
Ref<Action> progressTo(float seconds, float percentage);

}  // namespace engine
