/*
 * Sits between the touches and the base scroll view, which does the actual scrolling. A touch
 * start records the content offset, each scroll report compares the current offset with it and may
 * switch the guarded buttons off, and the end of a touch switches them on again. The scroll
 * reports arrive only after initScrollView has made the view its own delegate.
 */
#include "kit/ButtonScrollView.h"

#include <algorithm>
#include <cmath>

#include "bridge/NQAD.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kTapTolerance = 5;

}  // namespace

ButtonScrollView::ButtonScrollView(Size viewSize, Node* container, DragOrigin dragOrigin, Ends ends)
    : ScrollView(viewSize, container), dragOrigin_(dragOrigin), ends_(ends) {
    setAnchorPoint({0, 0});
}

void ButtonScrollView::initScrollView() {
    buttons_.clear();
    originOffset_ = 0;
    scrollEnabled_ = moveEnabled_ = true;
    setDelegate(this);
}

void ButtonScrollView::resetContent(float height) {
    buttons_.clear();
    removeAllChildren();

    Layer* content = Layer::create();
    content->setContentSize({windowSize().width, height});
    content->setLocalZOrder(-1);
    setContainer(content);
    scrollEnabled_ = height > getViewSize().height;
    // Needs the new container in place, because topOffset reads its height. A view of 300 with
    // content of 500 starts at -200, and offset 0 shows the bottom.
    setContentOffset({0, topOffset()});
}

void ButtonScrollView::guardButton(MenuItem* button) {
    if (button) buttons_.emplace_back(button);
}

void ButtonScrollView::setButtonsEnabled(bool enabled) {
    for (MenuItem* button : buttons_) button->setEnabled(enabled);
}

void ButtonScrollView::removePopScrollView() {
    NQAD::showAD(true);
    removeFromParent();
}

bool ButtonScrollView::onTouchBegan(const Touch& touch) {
    originOffset_ = getContentOffset().y;
    return takesTouches() && ScrollView::onTouchBegan(touch);
}

void ButtonScrollView::onTouchMoved(const Touch& touch) {
    if (takesTouches()) ScrollView::onTouchMoved(touch);
}

void ButtonScrollView::onTouchEnded(const Touch& touch) {
    // Passed on even when dragging has been turned off meanwhile, so a drag already begun is still
    // finished and its buttons come back.
    ScrollView::onTouchEnded(touch);
    setButtonsEnabled(true);
}

void ButtonScrollView::onTouchCancelled(const Touch& touch) {
    if (takesTouches()) ScrollView::onTouchCancelled(touch);
}

void ButtonScrollView::scrollViewDidScroll(ScrollView*) {
    const float offset = getContentOffset().y;
    // Scrolling by code leaves the buttons alone. From a touch start at -200, an offset of -206
    // switches them off; with PreviousMove, steps of 3 points never do, however many there are.
    if (isDragging() && std::abs(offset - originOffset_) > kTapTolerance) setButtonsEnabled(false);
    if (dragOrigin_ == DragOrigin::PreviousMove) originOffset_ = offset;
    // With a view of 300 and content of 500 the offset stays within -200 and 0. The outer max lets
    // the top win when the content is shorter: content of 100 is pinned at 200.
    if (ends_ == Ends::Stop) setContentOffset({0, std::max(topOffset(), std::min(offset, 0.0f))});
}
