/*
 * Supplies the parts that try-out scenes share: a frame with a close button and a title, and a
 * skeleton at a fixed height, with or without logging listeners. Places are worked out from the
 * window size at the moment of the call.
 */
#include "prototypes/TryOutLayer.h"

#include "engine/base/Log.h"
#include "engine/desktop/Desktop.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TextLabel.h"

using namespace engine;

void TryOutLayer::menuCloseCallback(Node*) {
    requestQuit();
}

void TryOutLayer::addFrame() {
    const Size window = windowSize();

    auto* close = ImageMenuItem::create("CloseNormal.png", "CloseSelected.png",
                                        [this](MenuItem* sender) { menuCloseCallback(sender); });
    // Half its own size from both edges puts the button flush in the bottom right corner.
    close->setPosition(window.width - close->getWidth() / 2, close->getHeight() / 2);
    addChild(Menu::create(close), 1);

    auto* title =
        addChild(TextLabel::create("Hello World", {.font = "fonts/Marker Felt.ttf", .size = 24}), 1);
    // A full label height below the top edge leaves half a height free above the title.
    title->setPosition(window.width / 2, window.height - title->getHeight());
}

SkeletonNode* TryOutLayer::addSkeleton(std::string_view skeletonFile, std::string_view atlasFile) {
    auto* skeleton = addChild(SkeletonNode::create(skeletonFile, atlasFile));
    skeleton->setPosition(windowSize().width / 2, 200);
    return skeleton;
}

SkeletonNode* TryOutLayer::addLoggingSkeleton(std::string_view skeletonFile, std::string_view atlasFile) {
    auto* skeleton = addSkeleton(skeletonFile, atlasFile);
    // The skeleton stores this listener, so it captures a bare pointer; a Ref would make the
    // skeleton keep itself alive.
    skeleton->setStartListener([skeleton](int track) {
        // The copy provides the terminated string that %s needs.
        logLine("%d start: %s", track, std::string(skeleton->currentAnimation(track)).c_str());
    });
    skeleton->setEndListener([](int track) { logLine("%d end", track); });
    skeleton->setCompleteListener([](int track, int loops) { logLine("%d complete: %d", track, loops); });
    skeleton->setEventListener(logSkeletonEvent);
    return skeleton;
}
