/*
 * Checks that nine letters stand on an arc from left to right and swell one after another.
 */
#include "kit/WZ3190mSprite.h"

#include "tests/support/EmptyStage.h"

using namespace engine;

using PortalLogo = EmptyStage;

TEST_F(PortalLogo, LettersRunClockwiseOverTheArcAndPopInTurn) {
    const auto letters = stage->addChild(WZ3190mSprite::create(0, 80, 1.4f))->getChildren();
    ASSERT_EQ(letters.size(), 9u);
    EXPECT_LT(letters.front()->getPositionX(), 0);
    EXPECT_LT(letters.front()->getRotation(), 0);
    EXPECT_GT(letters.back()->getPositionX(), 0);
    // The fifth of nine letters is at the top of the arc, so its height matches the 80 passed to
    // create().
    EXPECT_NEAR(letters[4]->getPositionY(), 80, 0.1);

    stepSeconds(1.5);
    EXPECT_NEAR(letters.front()->getScaleX(), 2, 0.01);
    EXPECT_EQ(letters.back()->getScaleX(), 0);
    stepSeconds(2.5 + 0.8);
    EXPECT_EQ(letters.front()->getScaleX(), 1);
    EXPECT_NEAR(letters.back()->getScaleX(), 2, 0.01);
}
