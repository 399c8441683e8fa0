#include "kit/WZ3190mSprite.h"

#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;
using std::numbers::pi;

namespace {

/// Letters overlap: each takes this share of its width.
constexpr float kAdvance = 0.8f;

}  // namespace

WZ3190mSprite* WZ3190mSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    auto* logo = make<WZ3190mSprite>();
    logo->setAnimStartDelay(animStartDelay);
    logo->setOffsetAlpha(offsetAlpha);
    logo->setRadius(radius);
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->initSprite();
    return logo;
}

void WZ3190mSprite::initSprite() {
    float length = 0;
    for (int number = 1; auto& letter : letters_) {
        letter = addChild(Sprite::create(format("3190m/%d.png", number++)));
        letter->setScale(0);
        length += kAdvance * letter->getWidth();
    }
    if (radius_ == 0) {
        placeOnLine(length);
    } else {
        placeOnArc(length);
    }
    startWave();
}

void WZ3190mSprite::placeOnLine(float length) {
    float taken = 0;
    for (Sprite* letter : letters_) {
        letter->setPosition(-length / 2 + taken + letter->getWidth() / 2, 0);
        taken += kAdvance * letter->getWidth();
    }
}

void WZ3190mSprite::placeOnArc(float length) {
    const float arc = length / radius_;
    float turned = 0;
    const Sprite* previous = nullptr;
    for (Sprite* letter : letters_) {
        const float half = 0.5f * letter->getWidth();
        turned += (previous ? kAdvance * (0.5f * previous->getWidth() + half) : half) / radius_;
        const auto angle = static_cast<float>((pi / 2 - arc / 2) + (arc - turned));
        letter->setPosition(radius_ * std::cos(angle), radius_ * std::sin(angle));
        letter->setRotation(static_cast<float>((pi / 2 - angle) * 180 / pi));
        previous = letter;
    }
}

void WZ3190mSprite::startWave() {
    float delay = animStartDelay_;
    for (Sprite* letter : letters_) {
        letter->runAction(forever(sequence(wait(delay), scaleTo(0.1f, 2.0f), scaleTo(0.1f, 1.0f),
                                           wait(animStartDelay_ + 0.9f - delay))));
        delay += 0.1f;
    }
}
