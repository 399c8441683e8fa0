#pragma once

#include <array>

#include "engine/scene/Sprite.h"

/// The portal's name: nine letters around the node's origin, which pop up in a wave, again and again.
class WZ3190mSprite : public engine::Node {
public:
    /// With a radius of 0 the letters stand on a line; otherwise on top of a circle about the origin. The
    /// delay, in seconds, comes before every wave.
    static WZ3190mSprite* create(float offsetAlpha, float radius, float animStartDelay);

    /// Builds the letters from the settings below; `create` has done so.
    void initSprite();

    float getRadius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float getAnimStartDelay() const { return animStartDelay_; }
    void setAnimStartDelay(float seconds) { animStartDelay_ = seconds; }
    /// Kept for the caller.
    float getOffsetAlpha() const { return offsetAlpha_; }
    void setOffsetAlpha(float alpha) { offsetAlpha_ = alpha; }

private:
    void placeOnLine(float length);
    void placeOnArc(float length);
    void startWave();

    std::array<engine::Ref<engine::Sprite>, 9> letters_;
    float radius_ = 0;
    float offsetAlpha_ = 0;
    float animStartDelay_ = 0;
};
