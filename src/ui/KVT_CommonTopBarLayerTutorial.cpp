// The first-run tutorial: five bubbles that lead through the three rooms. Only the stored step carries over
// from one room's bar to the next.

#include "ui/KVT_CommonTopBarLayer.h"

#include <algorithm>

#include "core/Saving.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "kit/Screens.h"
#include "kit/Stagecraft.h"
#include "kit/WZPopLayer.h"
#include "ui/TipBubble.h"

using namespace engine;

namespace {

// Counts the bubbles confirmed so far. It is written at each confirmation, so a restart goes on
// with the next bubble.
constexpr std::string_view kTipStepKey = "GAME_TIP_FINISH_STEP";

// The anchor is the spot of the bubble that is laid on the meter: its left edge, 65% up. Slots
// left out of the four pictures have an empty name, which showTip() skips.
constexpr TipBubble meterBubble(std::array<TipBubble::Picture, 4> pictures, float buttonY = 74) {
    return {"kvt_ui_xstsb_2.png", {0, 0.65f}, pictures, {250, buttonY}};
}

constexpr TipBubble kaiXinDuBubble(float toysY, float buttonY) {
    return meterBubble({{{"kvt_ui_xsts_wz_2.png", {258, 300}},
                         {"kvt_ui_xsts_wp_3.png", {186, toysY}},
                         {"kvt_ui_xsts_wp_1.png", {322, toysY}}}},
                       buttonY);
}

constexpr TipBubble kKaiXinDuBubble = kaiXinDuBubble(180, 75);
constexpr TipBubble kKaiXinDuBubbleAgain = kaiXinDuBubble(175, 74);
constexpr TipBubble kFanLiangBubble =
    meterBubble({{{"kvt_ui_xsts_wz_3.png", {258, 300}}, {"kvt_ui_xsts_wp_4.png", {258, 185}}}});
constexpr TipBubble kTiLiBubble = meterBubble({{{"kvt_ui_xsts_wz_5.png", {258, 300}},
                                                {"kvt_ui_xsys.png", {186, 185}},
                                                {"kvt_ui_gdt_4.png", {322, 185}}}});
constexpr TipBubble kJingYanBubble{"kvt_ui_xstsb_3.png",
                                   {0, 0.7469586f},
                                   {{{"kvt_ui_xsts_wz_1.png", {254, 290}},
                                     {"kvt_ui_xsts_wp_3.png", {156, 180}},
                                     {"kvt_ui_xsts_wp_2.png", {265, 180}},
                                     {"kvt_ui_xsts_wp_1.png", {362, 180}}}}};

// Built at run time because the middle depends on the size of the background picture.
TipBubble startBubble() {
    constexpr std::string_view kBackground = "kvt_ui_xstsb_1.png";
    const float middle = textureCache().sizeOf(kBackground).width / 2;
    return {.background = kBackground,
            .anchor = {0.5f, 0.5f},
            .pictures = {{{"kvt_ui_xsts_wz_4.png", {middle, 260}}}},
            .buttonPosition = {middle, 100},
            .button = "kvt_ui_start_1.png",
            .pressedButton = "kvt_ui_start_2.png"};
}

/// The point of `element` at a share of its size, in the space of `other`.
Vec2 pointOf(const Node* element, Vec2 share, const Node* other) {
    // The two nodes may have different parents, so the point travels through world space.
    return other->convertToNodeSpace(element->convertToWorldSpace(pointIn(element, share.x, share.y)));
}

}  // namespace

int KVT_CommonTopBarLayer::tipStep() {
    // A step below the first would dim the rooms for good, with no bubble to move it on.
    return std::max(store().getInt(kTipStepKey), 0);
}

// Run by a new bar, which knows nothing but the stored step. The mask lies above the buttons and
// meters, and whatever is being explained is lifted over it.
void KVT_CommonTopBarLayer::resumeTutorial() {
    addTipRootLayer();
    maskLayer_->setVisible(true);
    switch (tipStep()) {
        case kKaiXinDuTip:
            kaiXinDuItem_->setEnabled(false);
            return showMeterTip(kKaiXinDuBubble, kaiXinDuItem_);
        case kFanLiangTip: return showMeterTip(kFanLiangBubble, fanLiangItem_);
        case kTiLiTip: return showMeterTip(kTiLiBubble, tiLiItem_);
        case kJingYanTip: return initJingYanTip();
        case kStartTip: return initStartTip();
    }
}

void KVT_CommonTopBarLayer::kaiXinDuPressedInTutorial() {
    addTipRootLayer();
    if (tipStep() == kFanLiangTip) pointTip(kKaiXinDuBubbleAgain, kaiXinDuItem_, {1, 0.5f});
}

// Moves on by one step. Confirming the first bubble stores 1 and puts the finger on the food
// button; pressing that opens the dining room, whose bar resumes at step 1. The last three bubbles
// follow each other in the same room, with no button press between them.
void KVT_CommonTopBarLayer::tipMenuCallBack() {
    const int finished = tipStep();
    saveValue(kTipStepKey, finished + 1);
    // Clearing the pointer with the removal leaves the member free for the next bubble, which the
    // switch may open at once.
    removeChild(std::exchange(tipLayer_, nullptr));

    switch (finished) {
        case kKaiXinDuTip: allowOnly(fanLiangItem_); return HomeShowPrompt(fanLiangItem_);
        case kFanLiangTip: allowOnly(tiLiItem_); return HomeShowPrompt(tiLiItem_);
        // allowOnly() puts the experience panel back under the mask, so it has to run before
        // initJingYanTip() lifts it.
        case kTiLiTip: allowOnly(nullptr); return initJingYanTip();
        case kJingYanTip: allowOnly(nullptr); return initStartTip();
        case kStartTip: return finishTutorial();
    }
}

// allowOnly() restores the depths but disables the buttons, so enabling them has to come second.
void KVT_CommonTopBarLayer::finishTutorial() {
    allowOnly(kaiXinDuItem_);
    setButtonsEnabled(true);
    removeChild(std::exchange(tipRootLayer_, nullptr));
    maskLayer_->setVisible(false);
    director().replaceScene(createCareRoomScene());
}

// Made once and then kept, as more than one path asks for it. It lies under the bar's buttons,
// which stay within reach while the room behind is covered.
void KVT_CommonTopBarLayer::addTipRootLayer() {
    if (!tipRootLayer_) tipRootLayer_ = addChild(WZUI::WZPopLayer::createModal(), kTipRootZ);
}

void KVT_CommonTopBarLayer::showMeterTip(const TipBubble& bubble, MeterButton* meter) {
    // The menu is lifted, not the meter, whose own depth would count only inside that menu.
    meter->getParent()->setLocalZOrder(kExplainedZ);
    pointTip(bubble, meter, {1, 0.5f});
}

void KVT_CommonTopBarLayer::initJingYanTip() {
    jingYanPanel_->setLocalZOrder(kExplainedZ);
    pointTip(kJingYanBubble, jingYanPanel_, {0.8f, 0.4f});
}

// Points at nothing: the bubble is anchored at its centre and stands a little right of the middle.
void KVT_CommonTopBarLayer::initStartTip() {
    showTip(startBubble())->setPosition(0.6f * getWidth(), 0.5f * getHeight());
}

// The layer lies above the buttons and the finger, so the bubble's own button is the one to press.
// tipLayer_ holds a single tip, which tipMenuCallBack() removes.
Sprite* KVT_CommonTopBarLayer::showTip(const TipBubble& bubble) {
    tipLayer_ = addChild(WZUI::WZPopLayer::createModal(), kTipZ);
    Sprite* tipBubble = tipLayer_->addChild(Sprite::create(bubble.background), 10);
    tipBubble->setAnchorPoint(bubble.anchor);
    for (const auto& [file, position] : bubble.pictures) {
        if (!file.empty()) addSprite(tipBubble, file, position);
    }
    const auto done = [this] { tipMenuCallBack(); };
    addButton(tipBubble, bubble.button, bubble.pressedButton, bubble.buttonPosition, done, 7);
    return tipBubble;
}

// The tip must be shown first, because the position is worked out in the space of the layer that
// showTip() creates.
void KVT_CommonTopBarLayer::pointTip(const TipBubble& bubble, const Node* element, Vec2 share) {
    Sprite* tipBubble = showTip(bubble);
    tipBubble->setPosition(pointOf(element, share, tipLayer_));
}

void KVT_CommonTopBarLayer::allowOnly(MeterButton* allowed) {
    setButtonsEnabled(false);
    jingYanPanel_->setLocalZOrder(kMeterZ);
    // With null no meter matches, so all three stay disabled and under the mask.
    for (MeterButton* meter : meters()) {
        meter->setEnabled(meter == allowed);
        meter->getParent()->setLocalZOrder(meter == allowed ? kExplainedZ : kMeterZ);
    }
}

void KVT_CommonTopBarLayer::setButtonsEnabled(bool enabled) {
    for (MeterButton* meter : meters()) meter->setEnabled(enabled);
    pauseItem_->setEnabled(enabled);
    coinPanel_->getAddCoinsItem()->setEnabled(enabled);
}

void KVT_CommonTopBarLayer::HomeShowPrompt(const Node* button) {
    finger_ = addChild(Sprite::create("ui_finger.png"), kFingerZ);
    // Aims at the middle of the button's width, 80% up. The shift puts that point on the left edge
    // of the finger picture, 15% of its height below the top: half the height less the 35% it is
    // lowered.
    finger_->setPosition(pointOf(button, {0.5f, 0.8f}, this) +
                         Vec2{0.5f * finger_->getWidth(), -0.35f * finger_->getHeight()});
    finger_->runAction(forever(fingerTap()));
}

// Pressing the button has done what the finger asked for. The pointer is cleared too, so that a
// second press does not remove the same node again.
void KVT_CommonTopBarLayer::HomeChangePrompt() {
    removeChild(std::exchange(finger_, nullptr));
}
