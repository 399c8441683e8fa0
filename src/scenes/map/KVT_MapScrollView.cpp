/*
 * Stacks the background pictures, puts the level buttons on them and scrolls to the opening point.
 * The backgrounds come first because they fix mapHeight_, which toMapSpace needs to turn table
 * points over. openAt_ and the delegate must be set before reloadData, which uses both.
 */
#include "scenes/map/KVT_MapScrollView.h"

#include <algorithm>

#include "bridge/NQAD.h"
#include "engine/widgets/Menu.h"
#include "kit/Stagecraft.h"

using namespace engine;

KVT_MapScrollView* KVT_MapScrollView::showPopupScrollViewWithDelegate(Delegate* delegate, Node* parent,
                                                                      Vec2 openAt) {
    NQAD::showAD(false);
    auto* view = createWithSize(windowSize());
    view->openAt_ = openAt;
    view->setWZDelegate(delegate);
    view->reloadData();
    view->setTag(100);
    return parent->addChild(Layer::create())->addChild(view);
}

void KVT_MapScrollView::reloadData() {
    mapNode_ = Node::create();
    addBackgrounds();
    resetContent(mapHeight_);
    getContainer()->addChild(mapNode_);
    addLevelButtons();
    scrollToOpeningPoint();
}

void KVT_MapScrollView::addBackgrounds() {
    mapHeight_ = 0;
    for (const char* picture : {"map_bg_1.jpg", "map_bg_2.jpg"}) {
        auto* half = addAcrossWindow(mapNode_, picture);
        // mapHeight_ is the running total, so the second picture starts where the first ends.
        half->setPositionY(mapHeight_);
        mapHeight_ += half->getHeight();
    }
}

void KVT_MapScrollView::addLevelButtons() {
    auto* menu = mapNode_->addChild(Menu::create(), 2);
    for (int index = 0, count = cellCount(); index < count; ++index) {
        MenuItem* button = menu->addChild(makeCell(index));
        button->setPosition(toMapSpace(button->getPosition()));
        if (button->isEnabled()) guardButton(button);
    }
}

void KVT_MapScrollView::scrollToOpeningPoint() {
    const float window = windowSize().height;
    if (openAt_.y < window) return setMoveEnable(true);

    const float height = toMapSpace(openAt_).y;
    // In a window 1000 high, a point at height 1200 gives an offset of -700, which brings it to
    // mid-window. A point at 800 lies 200 below the window's top edge, more than 120, so the map
    // goes to its bottom at offset 0.
    const bool inBottomView = height - window < -120;
    const float centered = std::max(window - mapHeight_, std::min(window / 2 - height, 0.0f));
    startOpeningScroll(1, inBottomView ? 0 : centered);
}

void KVT_MapScrollView::scrollViewAutoScrollByPoint(Vec2 point) {
    const float window = windowSize().height;
    // Near the map's top the point comes to rest 100 below the window's upper edge, elsewhere at
    // half its height.
    const bool nearTop = mapHeight_ - point.y <= window - 100;
    setContentOffset({0, nearTop ? window - point.y - 100 : window / 2 - point.y}, true);
}
