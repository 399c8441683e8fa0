/*
 * Draws one meter as a button whose fill rises over a tinted background, with a percentage, a
 * warning sign and a frame for the current tab. showMeter() redraws it from the game data, while
 * slideTo() animates it towards a target and reports the arrival. As long as arrived_ is set a
 * slide is under way, and redraws are ignored.
 */
#include "ui/MeterButton.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "kit/Stagecraft.h"

using namespace engine;

namespace {

constexpr int kSelectionFrameTag = 20;
constexpr int kWarningTag = 1000;
constexpr Color kFillColor{18, 141, 255};

/// Pink behind a full meter, red behind an empty one.
Color backgroundColor(float percent) {
    // Twice the percentage: 50 gives 100 and a full meter 200, which fits the colour byte.
    const auto paleness = static_cast<std::uint8_t>(percent * 200 * 0.01);
    return {249, paleness, paleness};
}

}  // namespace

MeterButton::MeterButton(const MeterKind& kind, Callback callback)
    : ImageMenuItem("ui_tb_1.png", "ui_tb_1.png", std::move(callback)), kind_(kind) {
    const Vec2 center = getContentSize().center();
    addSprite(this, kind.icon, center, 3);
    colorBg_ = addSprite(this, "ui_tb_2.png", center, -2);

    progress_ = addChild(ProgressBar::create("ui_tb_2.png", ProgressBar::Fill::Upwards), -1);
    progress_->setPosition(center);
    progress_->setColor(kFillColor);

    percentLabel_ = addLabel(this, "", "bmfonts/ui_bfsz.fnt",
                             {center.x, -0.2f * textureCache().sizeOf("ui_bfsz_0.png").height}, 6);

    selectionFrame_ = addSprite(this, "ui_xztb_1.png", center, 3);
    selectionFrame_->setTag(kSelectionFrameTag);
    showCurrentTab();
    addWarning();
}

// The sign pulses all the time, and showMeter() only shows or hides it. Growing takes 0.7 seconds
// because of the longer fade, shrinking 0.3, so a beat lasts one second.
void MeterButton::addWarning() {
    warning_ = addSprite(this, "ui_jth.png", {getWidth(), 0.9f * getHeight()}, 4);
    warning_->setTag(kWarningTag);
    const Ref<Action> grow = spawn(scaleTo(0.3f, 1), fadeIn(0.7f));
    const Ref<Action> shrink = spawn(scaleTo(0.3f, 0.5f), fadeTo(0.3f, 100));
    warning_->runAction(forever(kind_.warningShrinksFirst ? sequence(shrink, grow) : sequence(grow, shrink)));
}

void MeterButton::showMeter(int level) {
    // The bar refreshes every second, which would otherwise throw the fill back to the stored
    // value in mid-slide.
    if (arrived_) return;
    const GameDataService& data = gameData();
    progress_->setPercentage((data.*kind_.value)() * 100 / static_cast<float>((data.*kind_.maximum)(level)));

    const float percent = progress_->getPercentage();
    colorBg_->setColor(backgroundColor(percent));
    warning_->setVisible((data.*kind_.isEmpty)());
    // Fractions are cut off: 57 of 80 is 71.25 and reads 71%.
    percentLabel_->setText(format("%d%%", static_cast<int>(percent)));
}

void MeterButton::showCurrentTab() {
    selectionFrame_->setVisible(gameData().getCurrentTab() == kind_.tab);
}

void MeterButton::slideTo(float percent, std::function<void()> arrived) {
    slideTarget_ = percent;
    arrived_ = std::move(arrived);
    colorBg_->runAction(tintTo(kSlideSeconds, backgroundColor(percent)));
    progress_->runAction(sequence(progressTo(kSlideSeconds, percent), call([this] { finishSlide(); })));
}

// arrived_ is cleared before it is called, so a refresh made by the callback is drawn again. The
// fill is then set to the target, whatever the callback drew.
void MeterButton::finishSlide() {
    if (!arrived_) return;
    progress_->stopAllActions();
    std::exchange(arrived_, nullptr)();
    progress_->setPercentage(slideTarget_);
}
