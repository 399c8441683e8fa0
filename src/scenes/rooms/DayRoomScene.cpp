/*
 * Opens a dialog on a level-up with this room as its delegate, replaces the room by the map when
 * that dialog reports success, silences effects before a change of room, and flies reward tokens.
 */
#include "scenes/rooms/DayRoomScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ParticleSystem.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "ui/DialogFrame.h"
#include "ui/UI_LevelUpDialog.h"

using namespace engine;

void DayRoomScene::levelUpSucceeded() {
    auto* dialog = UI_LevelUpDialog::create();
    dialog->setLevelUpDialogDelegate(this);
    openDialog(dialog, kDialogZ);
}

void DayRoomScene::upLevelSuccess() {
    director().replaceScene(createMapScene());
}

void DayRoomScene::willChangeRoom() {
    audio::stopAllEffects();
}

void DayRoomScene::flyToken(Node* layer, Token token, float bottom, Vec2 worldTarget) {
    auto* carrier = layer->addChild(Sprite::create(token.carrier), 1000);
    carrier->setPosition(winSize_.width / 2, carrier->getHeight() / 2 + bottom);
    carrier->setOpacity(0);
    carrier->setScale(0.5f);

    auto* trail = carrier->addChild(ParticleSystem::create("strength.plist"), -1);
    trail->setPosition(carrier->getContentSize().center());
    trail->setAutoRemoveOnFinish(true);

    addSprite(carrier, token.glow, carrier->getContentSize().center())->setOpacity(0);

    // The target comes in window coordinates, but the carrier moves in those of `layer`, its
    // parent.
    const Vec2 target = layer->convertToNodeSpace(worldTarget);
    // Growing, flying and waiting take 0.2 + 1 + 0.1 = 1.3 seconds; then the callback removes the
    // carrier, and the trail goes with it as its child.
    carrier->runAction(sequence(scaleTo(0.2f, 1),
                                spawn(easeSineIn(jumpTo(1, target, -30, 0)), easeSineIn(scaleTo(1, 0.5f))),
                                wait(0.1f), call([this, carrier] { StrengthMoveEndCallback(carrier); })));
}
