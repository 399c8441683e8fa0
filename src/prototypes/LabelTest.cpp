/*
 * Shows a bitmap label that gets the seconds of the wall clock and a random colour at each update,
 * puts up a still picture, and logs the accelerometer readings.
 */
#include "prototypes/LabelTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/BitmapLabel.h"

using namespace engine;

bool LabelTest::init() {
    digits_ = addChild(BitmapLabel::create("0123456789m", "bmfonts/fnt.fnt"));
    digits_->setPosition(windowSize().center());
    digits_->setScale(2);

    auto* picture = addChild(Sprite::create("ui_yw.png"));
    picture->setPosition(picture->getContentSize().center());

    // update() uses digits_ without a check, so the label is made before updates are asked for.
    scheduleUpdate();
    setAccelerometerEnabled(true);
    return true;
}

void LabelTest::update(float) {
    // The remainder by 256 fits the draw to a colour channel, which ends at 255.
    const auto channel = [] { return static_cast<std::uint8_t>(randomInt() % 256); };
    digits_->setText(std::to_string(wallClockSeconds()) + "m");
    digits_->setColor({channel(), channel(), channel()});
}

void LabelTest::onAcceleration(const Acceleration& reading) {
    logLine("acc: x = %lf, y = %lf, z = %lf", reading.x, reading.y, reading.z);
}
