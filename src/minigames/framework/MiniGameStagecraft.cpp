/*
 * Gives the mini-game screens their shared building blocks: positions as fractions of the design
 * size, sounds, bars, sprites, buttons and numbers. The helpers for common pictures and sounds
 * take bare file names and add the framework's folder themselves. Screens with a top bar combine
 * createTopLayer(), addTopBar() and sceneWithTopBar().
 */
#include "minigames/framework/MiniGameStagecraft.h"

#include "engine/audio/Audio.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGameBgLayer.h"

using namespace engine;

Vec2 designPoint(float x, float y) {
    return {kMiniGameSizeDevice.width * x, kMiniGameSizeDevice.height * y};
}

// The frames keep the order of `files`, which is the order in which an animation plays them.
std::vector<SpriteFrame> framesOf(std::string (*path)(std::string_view),
                                  std::initializer_list<std::string_view> files) {
    std::vector<SpriteFrame> frames;
    for (const std::string_view file : files) frames.push_back(SpriteFrame::fromFile(path(file)));
    return frames;
}

void playCommonSound(std::string_view file) {
    audio::playEffect(MiniGameUtil::getUICommonPath(file));
}

void playMiniGameButtonSound() {
    playCommonSound("button.wav");
}

Scene* sceneWithTopBar(std::string_view background, Node* layer, Node* topLayer) {
    Scene* scene = sceneHolding(MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath(background)));
    scene->addChild(layer, 1);
    scene->addChild(topLayer, 4);
    return scene;
}

Layer* createTopLayer() {
    Layer* layer = Layer::create();
    // Any spare height is left below the layer, so the top of the design size coincides with the
    // top of the window. addTopBar() relies on this.
    MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
    return layer;
}

Sprite* addTopBar(Node* layer, std::string_view picture, int z, float drop) {
    Sprite* bar = addCommonSprite(layer, picture, {}, z);
    // The position is set after loading because it needs the picture's height. A bar 100 high with
    // a drop of 10 has its middle 60 below the top edge.
    bar->setPosition(designPoint(0.5f, 1) - Vec2{0, bar->getHeight() / 2 + drop});
    // Only the width is stretched: a picture half as wide as the design size gets a factor of 2
    // and keeps its height.
    bar->setScaleX(kMiniGameSizeDevice.width / bar->getWidth());
    return bar;
}

Sprite* addCommonSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    return addSprite(parent, MiniGameUtil::getUICommonPath(picture), position, z);
}

ImageMenuItem* addCommonButton(Node* parent, std::string_view normal, std::string_view pressed, Vec2 position,
                               MenuItem::Callback callback) {
    return addButton(parent, MiniGameUtil::getUICommonPath(normal), MiniGameUtil::getUICommonPath(pressed),
                     position, std::move(callback));
}

MiniGameImageLabelSprite* addNumber(Node* parent, std::string_view digits, int number, Vec2 position,
                                    MiniGameImageLabelSpriteTextAlignment alignment) {
    MiniGameImageLabelSprite* label = parent->addChild(MiniGameImageLabelSprite::node());
    // The pictures are mapped before showNumber(), which needs them to build the number. The
    // prefix is completed to a path here, so callers pass only its last part, such as "time_".
    label->mapDigits(MiniGameUtil::getUICommonPath(digits));
    label->setAlignment(alignment);
    label->setPosition(position);
    label->showNumber(number);
    return label;
}
