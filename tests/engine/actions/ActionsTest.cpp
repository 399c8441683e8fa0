/*
 * Runs actions on one sprite, or on the scene for the camera, and checks values after a counted
 * number of steps. A step is a sixtieth of a second, so a duration times 60 gives the step in
 * which an action must end. Callbacks write to the diary where order matters rather than value.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Follow.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageTest.h"

using namespace engine;

class ActionsTest : public StageTest {
protected:
    int stepsToFinish(const Ref<Action>& action) {
        node->runAction(action);
        // The bound of 1000 steps turns an action that never ends into a failed comparison instead
        // of a hang.
        int steps = 0;
        for (; node->hasRunningActions() && steps < 1000; ++steps) step();
        return steps;
    }

    Sprite* node = scene->addChild(Sprite::create("red.png"));
};

TEST_F(ActionsTest, DurationsAreExactInSteps) {
    EXPECT_EQ(stepsToFinish(wait(0.25f)), 15);
    EXPECT_EQ(stepsToFinish(repeat(wait(0.1f), 10)), 60);
    // Time left over passes to the next action: 4.2 and 1.8 steps make 6, where rounding each up
    // would make 7.
    EXPECT_EQ(stepsToFinish(sequence(wait(0.07f), wait(0.03f))), 6);
    EXPECT_EQ(stepsToFinish(spawn(wait(0.1f), easeSineIn(wait(0.3f)))), 18);
}

TEST_F(ActionsTest, ToActionsStartFromTheCurrentValueAndEndExactly) {
    node->setPosition(0.1f, 1e4f);
    node->setRotation(350);
    // The scaling of no duration is over at once, so the next one starts from 3 and is at (3 +
    // 0.3) / 2 = 1.65 halfway. Rotation takes the short way, from 350 up through 360, yet reads 10
    // at the end, not 370.
    node->runAction(
        sequence(scaleTo(0, 3), spawn(scaleTo(1, 0.3f), fadeTo(1, 100), rotateTo(1, 10), tintTo(1, {1, 2, 3}),
                                      easeSineIn(jumpTo(1, {33.3f, -7.7f}, 50, 3)))));
    step(30);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.65f);
    EXPECT_FLOAT_EQ(node->getRotation(), 360);
    step(30);
    EXPECT_EQ(node->getPosition(), (Vec2{33.3f, -7.7f}));
    EXPECT_EQ(node->getScaleY(), 0.3f);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getColor(), (Color{1, 2, 3}));
}

TEST_F(ActionsTest, MovesAndJumpsAddUp) {
    // With no jumps the height of 500 has no effect. Halfway, y is the 40 of the other jump's peak
    // plus the finished move's 30; at the end only the 30 is left.
    node->runAction(jumpBy(1, {60, 0}, 500, 0));
    node->runAction(jumpBy(1, {0, 0}, 40, 1));
    node->runAction(moveBy(0.5f, {0, 30}));
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 70, 1e-3);
    step(30);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
}

TEST_F(ActionsTest, InstantsRunOnceAndInOrderWithinAStep) {
    node->runAction(
        forever(sequence(spawn(call(noting("a")), wait(0.1f)), call(noting("b")), call(noting("c")))));
    step(5);
    EXPECT_EQ(takeDiary(), Diary{"a"});
    // The sixth step ends the wait, runs both calls and already starts the next round.
    step();
    EXPECT_EQ(diary, (Diary{"b", "c", "a"}));
}

TEST_F(ActionsTest, AnEndlessInstantRunsOnceAStepUntilStoppedByItsTag) {
    // A round that takes no time must still end the step's work, or this would loop forever inside
    // one step.
    node->runAction(tagged(4, forever(call(noting("tick")))));
    step(3);
    node->stopActionByTag(4);
    step(3);
    EXPECT_EQ(diary.size(), 3u);
}

TEST_F(ActionsTest, BlinkRestoresVisibility) {
    for (const bool visible : {true, false}) {
        node->setVisible(visible);
        // Each of the two blinks takes 30 steps, hidden for the first 15 and shown for the rest,
        // whatever the node was before.
        node->runAction(blink(1, 2));
        step(5);
        EXPECT_FALSE(node->isVisible());
        step(15);
        EXPECT_TRUE(node->isVisible());
        step(40);
        EXPECT_EQ(node->isVisible(), visible);
    }
}

TEST_F(ActionsTest, AFlipbookShowsEachFrameInTurn) {
    node->runAction(
        forever(animate({SpriteFrame::fromFile("blue.png"), SpriteFrame::fromFile("red.png")}, 0.1f)));
    for (const char* expected : {"blue.png", "red.png", "blue.png"}) {
        step(5);
        EXPECT_EQ(node->getTexture()->getName(), expected);
    }
}

TEST_F(ActionsTest, TheCameraKeepsItsSubjectAtTheFixedPointWithinTheWorld) {
    Follow* camera = make<Follow>(node, Rect{0, 0, 2000, 1136});
    camera->setFixedPoint({160, 500});
    scene->runAction(camera);
    // The scene moves to 160 - x, kept between 640 - 2000 = -1360 and 0: x = 50 would give 110 and
    // becomes 0, 1000 gives -840, and 1990 would give -1830 and becomes -1360.
    for (const auto& [x, worldX] : {std::pair{50.0f, 0.0f}, {1000.0f, -840.0f}, {1990.0f, -1360.0f}}) {
        node->setPosition(x, 900);
        step();
        EXPECT_EQ(scene->getPosition(), (Vec2{worldX, 0}));
    }
}
