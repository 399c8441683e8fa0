/*
 * Runs a draw among boxes as a state machine that counts frames. The winning tag is fixed when the
 * boxes are made; touching a box compares its tag, stores the outcome in `won_` and starts the
 * sequence. From then on `update` alone moves things forward: it lifts the lid, reveals the
 * outcome and finally enables the done button. `won_` also decides the lid's pictures, the prize
 * and how many scenes are popped at the end.
 */
#include "minigames/framework/popups/MiniGameBoxScene.h"

#include "bridge/NQAD.h"
#include "core/Saving.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "kit/Stagecraft.h"
#include "minigames/framework/MiniGamePanel.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameStagecraft.h"

using namespace engine;

namespace {

constexpr int kFirstBoxTag = 10;

/// Where the boxes stand, as fractions of the panel's width.
std::vector<float> boxColumns(int boxCount) {
    // Zero or a negative count still gives one box.
    if (boxCount <= 1) return {0.5f};
    if (boxCount == 2) return {0.3f, 0.7f};
    // Any count above 2 ends here, so asking for 5 makes three boxes.
    return {0.25f, 0.5f, 0.75f};
}

void appearSlowly(Node* node) {
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(fadeIn(2));
}

}  // namespace

Scene* MiniGameBoxScene::scene(int boxCount) {
    MiniGameBoxScene* layer = create();
    layer->InitBox(boxCount);
    return sceneHolding(layer);
}

bool MiniGameBoxScene::init() {
    NQAD::showAD(false);
    panel_ = addPanel(addPopUpBackdrop(this), "boxBar.png");
    addCommonSprite(panel_, "choose.png", pointIn(panel_, 0.5f, 0.84f));

    MenuItem* done = addCommonButton(panel_, "done1.png", "done2.png", pointIn(panel_, 0.5f, 0.18f),
                                     [this] { DoneProcess(); });
    // The cast relies on the button's parent being a `Menu`. The menu is hidden and disabled
    // separately because `reveal` shows it while it must still ignore touches; `update` enables it
    // 120 frames later.
    doneMenu_ = static_cast<Menu*>(done->getParent());
    doneMenu_->setVisible(false);
    doneMenu_->setEnabled(false);
    scheduleUpdate();
    return true;
}

void MiniGameBoxScene::InitBox(int boxCount) {
    const std::string picture = MiniGameUtil::getUICommonPath("xz1.png");
    Menu* menu = panel_->addChild(Menu::create());
    int tag = kFirstBoxTag;
    for (const float column : boxColumns(boxCount)) {
        auto* box = ImageMenuItem::create(picture, picture, [this](MenuItem* item) { OpenBox(item); });
        box->setScale(0.5f);
        box->setPosition(pointIn(panel_, column, 0.3f));
        menu->addChild(box, 0, tag++);
    }
    // `tag` is now one past the last box: two boxes have tags 10 and 11, `tag` is 12, and the draw
    // is from 10 to 11. A single box wins without a draw.
    winningTag_ = boxCount > 1 ? createRandomInt(kFirstBoxTag, tag - 1) : kFirstBoxTag;
}

void MiniGameBoxScene::OpenBox(MenuItem* box) {
    // A separate sprite takes the box's place, since the box goes away with its menu. It belongs
    // to the panel's parent, so the position is converted from the panel's coordinates.
    openedBox_ = addCommonSprite(panel_->getParent(), "xz1.png",
                                 panel_->getTransformToParent().apply(box->getPosition()));
    openedBox_->setScale(0.5f);
    openedBox_->runAction(spawn(moveTo(0.5f, designPoint(0.5f, 0.35f)), scaleTo(0.5f, 0.85f)));
    won_ = box->getTag() == winningTag_;
    // Removing the whole menu takes the other boxes away too, so only one can be opened. The tag
    // has to be read before this.
    box->getParent()->removeFromParent();
    enter(State::Moving);
}

void MiniGameBoxScene::enter(State state) {
    state_ = state;
    framesInState_ = 0;
}

void MiniGameBoxScene::update(float) {
    ++framesInState_;
    // Counted from `enter`, which resets the counter. At 60 frames a second, 30 frames match the
    // half second that the box takes to move.
    if (state_ == State::Moving && framesInState_ == 30) {
        liftLid();
        enter(State::Opening);
    } else if (state_ == State::Opening && framesInState_ == 30) {
        reveal();
        enter(State::Revealing);
    } else if (state_ == State::Revealing && framesInState_ == 120) {
        doneMenu_->setEnabled(true);
        enter(State::Done);
    }
}

void MiniGameBoxScene::liftLid() {
    auto frames =
        framesOf(MiniGameUtil::getUICommonPath, {"xz1.png", "xz2.png", "xz3.png", "xz4.png", "xz5.png"});
    // A losing box plays three pictures in 0.3 seconds, a winning one all five in 0.5.
    if (!won_) frames.resize(3);
    openedBox_->runAction(animate(frames, 0.1f));
}

void MiniGameBoxScene::reveal() {
    appearSlowly(doneMenu_);
    appearSlowly(
        addCommonSprite(panel_, won_ ? "congrat.png" : "sorry.png", pointIn(panel_, 0.5f, 0.72f), 1));
    if (won_) awardPrize();
    openedBox_->runAction(fadeOut(1));
}

void MiniGameBoxScene::awardPrize() {
    const MiniGamePropInfo* prop = MiniGameSharedService::getGameInstance()->getPropInfoNode();
    // Without a prize set, a win still shows its picture and pops two scenes, but nothing is
    // saved.
    if (!prop) return;
    Sprite* prize = addSprite(panel_, prop->getPicName(), pointIn(panel_, 0.5f, 0.5f), 2);
    prize->setScale(0.05f);
    prize->runAction(scaleTo(2, 1));
    appearSlowly(prize);
    saveValue(prop->getKeyName(), true);
}

void MiniGameBoxScene::DoneProcess() {
    if (state_ != State::Done) return;
    director().popScene();
    if (won_) director().popScene();
}
