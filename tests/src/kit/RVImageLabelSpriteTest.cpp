/*
 * Checks a label that draws its text with one picture per character, both its layout and its
 * counting from one number to the next. The tests read the children for the pictures and step
 * frames to catch a count halfway.
 */
#include "kit/WZUtilities.h"
#include "tests/support/EmptyStage.h"

using namespace engine;
using Alignment = RVImageLabelSpriteTextAlignment;

namespace {

class DigitLabel : public EmptyStage {
protected:
    RVImageLabelSpriteFormated* addLabel(Alignment alignment) {
        return stage->addChild(WZUtilities::font_coins_number(RVImageLabelSpriteFileType::File, alignment));
    }
};

// The minus has no picture and is skipped, leaving two glyphs. A digit's picture number is one
// higher, so 9 uses 10.
TEST_F(DigitLabel, LaysOutTheCharactersThatHaveAPicture) {
    const std::pair<Alignment, float> cases[] = {
        {Alignment::Left, 0}, {Alignment::Center, -1}, {Alignment::Right, -2}};
    for (const auto& [alignment, startInGlyphs] : cases) {
        auto* label = addLabel(alignment);
        label->setText("7");
        label->setText("-90");

        const auto glyphs = label->getChildren();
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_EQ(factsOf(glyphs[0]).picture, "ui_gold_10.png");
        EXPECT_EQ(factsOf(glyphs[1]).picture, "ui_gold_1.png");
        EXPECT_EQ(glyphs[0]->getBoundingBox().x, startInGlyphs * glyphs[0]->getWidth());
        EXPECT_EQ(glyphs[1]->getBoundingBox().x, glyphs[0]->getBoundingBox().maxX());
    }
}

TEST_F(DigitLabel, ANewCountStartsFromTheNumberLastAskedFor) {
    auto* label = addLabel(Alignment::Left);
    label->setText("100", 1);
    step(30);
    EXPECT_EQ(factsOf(label).text, "50");
    EXPECT_EQ(label->getText(), "100");

    // Counting restarts at 100, not at the 50 on show: halfway to 300 is 200, where 50 would give
    // 175.
    label->setText("300", 0.2f);
    step(6);
    EXPECT_EQ(factsOf(label).text, "200");
    step(60);
    EXPECT_EQ(factsOf(label).text, "300");
}

}  // namespace
