#include "kit/WZAutoWarnVideo.h"

#include "bridge/NQAD.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "kit/Stagecraft.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.4f;

}  // namespace

void WZAutoWarnVideo::showWarnVideo() {
    if (!bar_) timers_.scheduleOnce("build", 0, [this] { buildBar(); });
}

void WZAutoWarnVideo::removeWarn() {
    if (bar_) timers_.scheduleOnce("slideOut", 0, [this] { slideOut(); });
}

void WZAutoWarnVideo::menuPlayVideoCallback() {
    NQAD::logFlurryEvent("ClickAutoVideoButton");
    NQAD::showRewardedVideo();
}

void WZAutoWarnVideo::menuCloseCallback() {
    NQAD::logFlurryEvent("ClickAutoVideoCloseButton");
    removeWarn();
}

void WZAutoWarnVideo::buildBar() {
    if (manuallyClosed_) return;
    NQAD::logFlurryEvent("DisplayAutoVideoButton");

    bar_ = Sprite::create("awv/bar.png");
    const Size size = bar_->getContentSize();
    bar_->setAnchorPoint({1, 0.5f});
    bar_->setPosition(windowSize().width + size.width, 0.5f * windowSize().height);
    bar_->runAction(moveBy(kSlideSeconds, {-size.width, 0}));

    addButton(bar_, "awv/f1.png", "awv/f2.png", size.center() + Vec2{24, 0},
              [this] { menuPlayVideoCallback(); });

    Sprite* flash = addSprite(bar_, "awv/bar1.png", {0, 0});
    flash->setAnchorPoint({0, 0});
    flash->runAction(forever(sequence(fadeIn(0.2f), fadeOut(0.2f))));

    MenuItem* close =
        addButton(bar_, "awv/x1.png", "awv/x2.png", {142, 127}, [this] { menuCloseCallback(); });
    close->getParent()->setVisible(false);

    overlay_.show(bar_, 1);
}

void WZAutoWarnVideo::slideOut() {
    // An earlier slide may have ended since this one was asked for.
    if (!bar_) return;
    bar_->runAction(sequence(moveBy(kSlideSeconds, {bar_->getWidth(), 0}), call([this] { removeBar(); })));
}

void WZAutoWarnVideo::removeBar() {
    overlay_.remove();
    bar_ = nullptr;
}
