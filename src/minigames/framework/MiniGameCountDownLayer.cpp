/*
 * Plays the countdown as one chain of actions on a single sprite, then tells the delegate to start
 * the game and removes the layer.
 */
#include "minigames/framework/MiniGameCountDownLayer.h"

#include "bridge/NQAD.h"
#include "engine/actions/Actions.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

// Undoes what `swellAndFade` leaves behind, a sprite that is enlarged and invisible.
void announce(Sprite* number, const char* picture, const char* sound = "Common_countdown.mp3") {
    number->setPicture(MiniGameUtil::getUICommonPath(picture));
    number->setScale(0.5f);
    number->setOpacity(255);
    playCommonSound(sound);
}

Ref<Action> swellAndFade() {
    return spawn(scaleTo(1, 1.5f), fadeOut(1));
}

}  // namespace

// The delegate is set after `init` has run, so `init` must not use it; `finish` reads it some four
// seconds later.
Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    MiniGameCountDownLayer* layer = create();
    layer->delegate_ = delegate;
    return sceneHolding(layer, 1);
}

bool MiniGameCountDownLayer::init() {
    NQAD::showAD(true);
    Sprite* number = MINIGAMEUI::MiniGamePopLayer::addModal(this)->addChild(Sprite::create());
    number->setPosition(designPoint(0.5f, 0.5f));
    announce(number, "daojishi_3.png");
    const auto then = [number](auto... announcement) {
        return sequence(swellAndFade(), call([=] { announce(number, announcement...); }));
    };
    // Each `then` fades the current picture before it shows the next, which is why 3 is announced
    // ahead of the chain and GO needs a fade of its own.
    number->runAction(sequence(then("daojishi_2.png"), then("daojishi_1.png"),
                               then("GO.png", "Common_countdown_go.mp3"), swellAndFade(),
                               call([this] { finish(); })));
    return true;
}

void MiniGameCountDownLayer::finish() {
    if (delegate_) delegate_->goStart();
    removeFromParent();
}
