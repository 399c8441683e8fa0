/*
 * Checks which touches a draggable sprite catches, how it follows the finger and what its delegate
 * hears. The fixture is that delegate and writes a bracket for start and end and a dash for a
 * move, so one string shows the order of the reports.
 */
#include "kit/RVTouchableSprite.h"

#include "tests/support/EmptyStage.h"

using namespace engine;

namespace {

class Dragging : public EmptyStage, public RVTouchableSpriteDelegate {
protected:
    static constexpr Vec2 kHome{200, 200};

    Dragging() {
        sprite->setPosition(kHome);
        sprite->setDelegate(this);
    }

    void didStartMovingSprite(RVTouchableSprite*) override { reports += '('; }
    void didMoveSprite(RVTouchableSprite*) override { reports += '-'; }
    void didEndMovingSprite(RVTouchableSprite*) override { reports += ')'; }

    // Must stay above sprite, whose initialiser uses it.
    Node* holder = stage->addChild(Node::create());
    RVTouchableSprite* sprite = holder->addChild(RVTouchableSprite::create("3190m/1.png"));
    std::string reports;
};

// The doubled parent puts the sprite at 400, 400 on screen, and a finger move of 100 moves it by
// 50. Going to another scene and back must leave it touchable.
TEST_F(Dragging, ASmallPictureIsCaughtNearbyAndFollowsInItsParentsSpace) {
    holder->setScale(2);
    director().pushScene(Scene::create());
    step();
    director().popScene();
    step();

    drag({400 + 52, 400}, {400, 400}, 2);
    EXPECT_EQ(reports, "");
    drag({400 + 48, 400}, {548, 300}, 2);
    EXPECT_EQ(reports, "(--)");
    EXPECT_EQ(sprite->getPosition(), (Vec2{250, 150}));
}

TEST_F(Dragging, SwitchingOffEndsTheDragSilentlyButCancellingReportsIt) {
    down(kHome);
    sprite->setTouchEnabled(false);
    sprite->setTouchEnabled(true);
    move({300, 300});
    up({300, 300});
    EXPECT_EQ(sprite->getPosition(), kHome);

    down(kHome);
    cancel();
    EXPECT_EQ(reports, "(()");
}

TEST_F(Dragging, NothingIsCaughtOutsideACustomRectangleOrUnderAHiddenParent) {
    // The rectangle is in the sprite's own space, so a point inside it has to be converted before
    // tapping.
    sprite->setRect({100, 100, 50, 50});
    tap(kHome);
    const Vec2 inside = sprite->convertToWorldSpace({120, 120});
    tap(inside);
    holder->setVisible(false);
    tap(inside);
    EXPECT_EQ(reports, "()");
}

}  // namespace
