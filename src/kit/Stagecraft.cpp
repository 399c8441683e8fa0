#include "kit/Stagecraft.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;

Scene* sceneHolding(Node* layer, int z) {
    Scene* scene = Scene::create();
    scene->addChild(layer, z);
    return scene;
}

Vec2 pointIn(const Node* node, float x, float y) {
    return {node->getWidth() * x, node->getHeight() * y};
}

Sprite* addSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    Sprite* sprite = parent->addChild(Sprite::create(picture), z);
    sprite->setPosition(position);
    return sprite;
}

Sprite* addAcrossWindow(Node* parent, std::string_view picture, int z) {
    Sprite* sprite = addSprite(parent, picture, {}, z);
    sprite->setAnchorPoint({0, 0});
    sprite->setScaleX(windowSize().width / sprite->getWidth());
    return sprite;
}

Label* addLabel(Node* parent, std::string_view text, std::string_view font, Vec2 position, int z) {
    Label* label = parent->addChild(BitmapLabel::create(text, font), z);
    label->setPosition(position);
    return label;
}

ImageMenuItem* addButton(Node* parent, std::string_view normal, std::string_view pressed, Vec2 position,
                         MenuItem::Callback callback, int z) {
    ImageMenuItem* button = ImageMenuItem::create(normal, pressed, std::move(callback));
    button->setPosition(position);
    parent->addChild(Menu::create(button), z)->setAnchorPoint({0, 0});
    return button;
}

void playButtonSound() {
    audio::playEffect("sub_button.mp3");
}

Ref<Action> bounce() {
    return sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1.0f));
}

Ref<Action> pulse(float rest) {
    return forever(sequence(bounce(), wait(rest)));
}

Ref<Action> fingerTap() {
    return sequence(rotateBy(0.2f, -15), wait(1), rotateTo(0.05f, 0));
}
