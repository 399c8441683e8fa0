/*
 * Draws random integers and fits layers of a given design size into the window.
 */
#include "minigames/framework/MiniGameUtil.h"

#include <algorithm>

#include "engine/base/Device.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

using namespace engine;

int createRandomInt(int min, int max) {
    min = std::max(min, 0);
    if (min > max) return min;
    while (true) {
        // Draws from 0 to `max` and repeats while the value is below `min`, which keeps all
        // results equally likely. For 2 to 5, a 0 or 1 is drawn again. Adding 1 to the unsigned
        // value avoids overflow at the largest `max`.
        const int value = static_cast<int>(randomUnsigned() % (static_cast<std::uint32_t>(max) + 1));
        if (value >= min) return value;
    }
}

float MiniGameUtil::calculateFitScaleTimes(Size size) {
    return std::min(windowSize().width / size.width, windowSize().height / size.height);
}

bool MiniGameUtil::isPhoneRetina() {
    return targetPlatform() == Platform::IPhone && windowSize().height > kBaseDesignSize.height;
}

void MiniGameUtil::fit(Node* layer, Size size, Vec2 share) {
    const float scale = calculateFitScaleTimes(size);
    layer->setAnchorPoint({0, 0});
    layer->setScale(scale);
    // A size of 100 by 100 in a window of 200 by 300 gets scale 2 and leaves 100 spare in height;
    // a share of 1 puts all of it below.
    layer->setPosition((windowSize().width - size.width * scale) * share.x,
                       (windowSize().height - size.height * scale) * share.y);
}

std::string MiniGameUtil::path(std::string_view folder, std::string_view file) {
    return std::string("MiniGames/").append(folder).append("/").append(file);
}
