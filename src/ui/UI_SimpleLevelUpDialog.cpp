/*
 * Runs the whole message as two action sequences that `init` starts together. The dimmer fades in,
 * stays and fades out while the medal comes up from below, rests and leaves at the top. Both take
 * 0.4 + 1.5 + 0.4 s, and the last step of the medal removes the dialog.
 */
#include "ui/UI_SimpleLevelUpDialog.h"

#include "core/GameDataService.h"
#include "engine/actions/Actions.h"
#include "kit/Stagecraft.h"
#include "kit/WZUtilities.h"
#include "ui/DialogFrame.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kStaySeconds = 1.5f;

Layer* createMedal(int level) {
    Layer* content = Layer::create();
    const Vec2 center = content->getContentSize().center();
    addSprite(content, "ui_xzg.png", center, 9)->runAction(forever(rotateBy(2, 360)));
    Sprite* medal = addSprite(content, "ui_update_1.png", center, 10);

    auto* number = medal->addChild(WZUtilities::font_gk_number(RVImageLabelSpriteFileType::File,
                                                               RVImageLabelSpriteTextAlignment::Center));
    number->setAnchorPoint({0, 0.5f});
    number->setText(std::to_string(level));
    number->setPosition(medal->getContentSize().center() + Vec2{12, 0});
    return content;
}

}  // namespace

bool UI_SimpleLevelUpDialog::init() {
    Node* dimmer = addDimmedBackdrop(this);
    dimmer->runAction(
        sequence(fadeTo(kSlideSeconds, kDimmedOpacity), wait(kStaySeconds), fadeOut(kSlideSeconds)));

    const int level = gameData().getCurrentLevel();
    // On a layer 1000 high the medal starts at -1500 and ends at 1500, out of sight both times.
    const Vec2 travel{0, 1.5f * getHeight()};
    // A sibling of the dimmer rather than its child, so it moves and fades apart from it.
    Node* content = dimmer->getParent()->addChild(createMedal(level), 10);
    content->setPosition(-travel);
    content->runAction(sequence(moveTo(kSlideSeconds, {0, 0}), wait(kStaySeconds),
                                moveTo(kSlideSeconds, travel), call([this] { removeAlert(); })));
    return true;
}

void UI_SimpleLevelUpDialog::removeAlert() {
    // `delegate_` is read after the removal, which relies on a removed node living to the end of
    // the step.
    removeFromParent();
    if (delegate_) delegate_->upSimpleLevelSuccess();
}
