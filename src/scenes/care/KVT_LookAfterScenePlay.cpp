// A tool's way from the desk to the princess and back.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "kit/WZUtilities.h"
#include "scenes/care/KVT_LookAfterScene.h"

using namespace engine;

namespace {

// A dragged tool floats above the finger, which would hide it.
constexpr float kLift = 100;
constexpr int kBlowerTag = 701;

}  // namespace

void KVT_LookAfterScene::didStartMovingSprite(RVTouchableSprite* sprite) {
    if (toolInUse_ || unlockDialogOpened_) {
        didEndMovingSprite(sprite);
        return;
    }
    energyRefused_ = WZUtilities::doWithTiLiNotEnough();
    if (energyRefused_) {
        sprite->setTouchEnabled(false);  // ends this drag
        // The tool has not been lifted yet, so it needs no glide. toolInUse_ is false here, so the
        // call earns nothing and turns touch on again for the next try.
        toolMoveBackDesk(sprite);
        return;
    }

    deskTool(sprite->getTag()).setOutOfBox(true);
    // Holds the other tools until toolMoveBackDesk frees them, which keeps a second one from
    // leaving the desk.
    for (const DeskTool& other : tools_) {
        if (other.sprite() != sprite) other.sprite()->setTouchEnabled(false);
    }
    sprite->setPositionY(sprite->getPositionY() + kLift);
    showToolTip(sprite->getTag());
}

void KVT_LookAfterScene::didMoveSprite(RVTouchableSprite* sprite) {
    if (toolInUse_ || unlockDialogOpened_ || energyRefused_) return;
    (this->*age().playLookAfter)(sprite);
}

// Touch stays off during the glide, so the tool cannot be seized halfway; toolMoveBackDesk turns
// it on again.
void KVT_LookAfterScene::didEndMovingSprite(RVTouchableSprite* sprite) {
    tipArrow_->setVisible(false);
    sprite->setTouchEnabled(false);
    glideBack(deskTool(sprite->getTag()));
}

void KVT_LookAfterScene::showToolTip(int tag) {
    const CareTool::Target& target = deskTool(tag).row().target;
    const Bone* bone = princess_->findBone(target.bone);
    if (!bone) return;
    tipArrow_->setVisible(true);
    tipArrow_->setPosition(bone->worldPosition() + target.arrowOffset);
    tipArrow_->setRotation(target.arrowRotation);
}

bool KVT_LookAfterScene::playLookAfter(RVTouchableSprite* sprite) {
    const CareTool& row = deskTool(sprite->getTag()).row();
    // Brought into the space of the tool's parent, in which the tool's position is given. A miss
    // leaves the drag running, and the next move tests again.
    const Rect target = getSlotBoxRectByParentNode(row.target.slot, sprite->getParent());
    if (!target.contains(sprite->getPosition())) return false;

    princess_->changeStateWithCondition(row.condition);
    if (princess_->getCurrentState() != row.state) {
        // No state will end and give the tool back, so it counts as a miss.
        didEndMovingSprite(sprite);
        return false;
    }
    toolInUse_ = true;
    tipArrow_->setVisible(false);
    sprite->setTouchEnabled(false);
    sprite->setVisible(false);
    return true;
}

void KVT_LookAfterScene::playLookAfter_26(RVTouchableSprite* sprite) {
    // The hit test runs for whichever tool is dragged at this age; only a hit with the blower goes
    // on to start the looping sound.
    if (playLookAfter(sprite) && sprite->getTag() == kBlowerTag) {
        loopToolSound(&KVT_LookAfterScene::soundChuifenji, 3);
    }
}

void KVT_LookAfterScene::toolActionEnd(const std::string& state) {
    // Ends of states that belong to no tool are ignored.
    const auto tool = std::ranges::find(tools_, state, [](const DeskTool& each) { return each.row().state; });
    if (tool == tools_.end()) return;

    stopToolSound();
    tool->sprite()->setVisible(true);
    // A home of (100, 80) gives a start at (100, -80), from where the glide brings the tool up.
    if (tool->row().returnsFromBelow) tool->sprite()->setPosition(tool->home().x, -tool->home().y);
    glideBack(*tool);
}

void KVT_LookAfterScene::glideBack(const DeskTool& tool) {
    Node* sprite = tool.sprite();
    sprite->runAction(
        sequence(moveTo(0.2f, tool.home()), call([this, sprite] { toolMoveBackDesk(sprite); })));
}

void KVT_LookAfterScene::toolMoveBackDesk(Node* sprite) {
    // Asked before the flag is cleared: a tool that she has used earns happiness, while one
    // dropped beside her comes here with false and earns none.
    if (toolInUse_) IncreaseStrength();
    toolInUse_ = false;
    deskTool(sprite->getTag()).setOutOfBox(false);
    for (const DeskTool& tool : tools_) tool.sprite()->setTouchEnabled(!tool.isLocked());
}

void KVT_LookAfterScene::IncreaseStrength() {
    // A replay of an older level and a nearly full meter bring neither token nor happiness.
    if (gameData().isReplayingOlderLevel() || isHappyEnough()) return;
    flyToken(deskLayer_, {"ui_tbt_2.png", "ui_tbt_4.png"}, 350, topBar_->getKaiXinItemWorldPoint());
    gameData().addKaiXinDuByPlayToy();
}
