#include "kit/Stagecraft.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"

using namespace engine;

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
