/*
 * Plays the tilt jumper through its real scenes and checks the pattern functions on their own. The
 * fixture finds the jumper afresh on each call. The physics tests go through leap(), which brings
 * the game to a known speed with an empty sky, and then place single blocks with meetsBlock() or
 * let the jumper fall. The pattern tests need no scene: ScriptedDraws supplies the random numbers,
 * so each result can be stated exactly.
 */
#include "minigames/jumper/GameElement.h"
#include "minigames/jumper/JumpPatterns.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/JumperBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kTiltJumper = 3;
constexpr Size kBlock{58, 52};

class JumpTest : public MiniGameTest {
protected:
    Jumper* jumper() const { return find<Jumper>(); }

    /// With nothing in the way, up to the frame before the leap's first move.
    void leap() {
        startGame(kTiltJumper);
        passStartOverlay();
        ASSERT_TRUE(stepUntil([this] { return jumper()->isPlaying(); }, 64));
        clearTheSky();
    }

    void clearTheSky() {
        while (Node* element = find<GameElement>()) element->removeFromParent();
    }

    /// Says whether a block at that offset from the jumper's next place is used up.
    bool meetsBlock(Vec2 offset) {
        // The reference keeps the block alive after the game has taken it off the stage, so it can
        // still be asked about below.
        const engine::Ref<Node> block =
            jumper()->getParent()->addChild(GameElement::create(GameElement::Kind::Block, jumper()));
        // The speed drops by 0.5 before it is added to the height, so a jumper at speed 36 rises
        // 35.5 in the coming frame. The offset therefore holds at the moment the game looks for
        // contact.
        block->setPosition(jumper()->getPosition() + Vec2{0, jumper()->verticalSpeed() - 0.5f} + offset);
        step();
        const bool usedUp = !block->isOnStage();
        clearTheSky();
        return usedUp;
    }
};

TEST_F(JumpTest, ABotThatSteersForTheSweetsEarnsTheCoins) {
    JumperBot bot(*this);
    std::size_t mostNodes = 0;
    const Result result = play(kTiltJumper, [&] {
        bot();
        mostNodes = std::max(mostNodes, shownNodes().size());
    });
    EXPECT_GE(result.coins, 25);
    EXPECT_EQ(savedInt("GAME_FIVE_HIGHSCORE"), result.score);
    EXPECT_LT(mostNodes, 600u) << "what lies far below is removed";
}

TEST_F(JumpTest, NotSteeringEarnsLittle) {
    EXPECT_LT(play(kTiltJumper).coins, 15);
}

TEST_F(JumpTest, BeforeTheTapItHopsAndSteersRoundTheEdgesButScoresNothingOnTheDisplay) {
    setFrame({640, 960});
    startGame(kTiltJumper);
    const std::size_t nodes = jumper()->getParent()->children().size();
    // From 340, twenty frames at full tilt add 15 each and end exactly on the edge at 640. One
    // more frame comes out at 0, and one to the left goes back to 640.
    for (const auto& [reading, frames, x] : {std::tuple{0.2, 4, 340.0f},
                                             {1.0, 20, 640.0f},
                                             {1.0, 1, 0.0f},
                                             {-1.0, 1, 640.0f},
                                             {-1.0, 2, 610.0f}}) {
        tilt(reading);
        step(frames);
        EXPECT_EQ(jumper()->getPositionX(), x);
    }
    stepSeconds(10);
    EXPECT_EQ(jumper()->greatestHeight(), 324);
    EXPECT_EQ(shownScore(), 0);
    EXPECT_GE(jumper()->getParent()->children().size(), nodes);
}

TEST_F(JumpTest, ABlockIsUsedUpFromAnySideButNeverSlowsTheJumper) {
    // The leap starts at speed 36, so a hit that always set the speed to 18 would show in the
    // first check. Only the falling jumper is thrown up again.
    leap();
    EXPECT_TRUE(meetsBlock({0, 73}));
    EXPECT_EQ(jumper()->verticalSpeed(), 35.5f);

    while (jumper()->verticalSpeed() > -5) ASSERT_FALSE(meetsBlock({71, 0}));
    EXPECT_TRUE(meetsBlock({-70, -73}));
    EXPECT_EQ(jumper()->verticalSpeed(), 18);
}

TEST_F(JumpTest, ThePlayEndsAWindowsHeightBelowTheTopOfTheJump) {
    leap();
    // From speed 36 the frames add 35.5, 35 and so on down to 0.5, which is 71 moves with a sum of
    // 1278.
    const float top = jumper()->getPositionY() + 1278;
    float lastY = 0;
    ASSERT_TRUE(playUntilOver([&] {
        clearTheSky();
        lastY = jumper()->getPositionY();
    }));
    EXPECT_LE(top - lastY, 1136);
    EXPECT_GT(top - jumper()->getPositionY(), 1136);
    EXPECT_THAT(showResult(), FieldsAre(1368, 1368, 2, 2));
}

TEST(JumpPatterns, TheChoiceAndTheGapGrowHarderAtEachBandsLowerEdge) {
    struct Case {
        int (*draw)(float height);
        float height;
        std::deque<std::uint32_t> draws;
        int expected;
    };
    // Both bands begin on their lower edge: a gap draw of 4 gives 80 at 3839 but 200 at 3840, and
    // at 8640 a draw of 8 gives 240.
    const Case cases[]{
        {drawPattern, 3839, {5}, 5},      {drawPattern, 3840, {2, 5}, 2},   {drawPattern, 8639, {2, 11}, 11},
        {drawPattern, 8640, {7, 11}, 7},  {drawPattern, 8640, {7, 20}, 20}, {drawPatternGap, 3839, {4}, 80},
        {drawPatternGap, 3839, {5}, 160}, {drawPatternGap, 3840, {4}, 200}, {drawPatternGap, 8639, {5}, 160},
        {drawPatternGap, 8640, {3}, 220}, {drawPatternGap, 8640, {4}, 200}, {drawPatternGap, 8640, {7}, 200},
        {drawPatternGap, 8640, {8}, 240}};
    for (const Case& each : cases) {
        const ScriptedDraws draws(each.draws);
        EXPECT_EQ(each.draw(each.height), each.expected) << "case " << &each - cases;
    }
}

TEST(JumpPatterns, RowsRiseFromTheBaseAndTheLeftLeaningDiagonalBeginsAtTheRightEdge) {
    // One script serves both layouts in turn. Half a block is 29 wide, so the draw of 100 puts the
    // first block at 129 and the draw of 635 puts the diagonal's first at 606.
    const ScriptedDraws draws({100, 635});
    EXPECT_THAT(
        layOutPattern(3, kBlock, 1000, 640),
        ElementsAre(Vec2{129, 1000}, Vec2{345, 1000}, Vec2{237, 1102}, Vec2{129, 1204}, Vec2{345, 1204}));

    const std::vector<Vec2> diagonal = layOutPattern(8, kBlock, 0, 640);
    ASSERT_THAT(diagonal, SizeIs(20));
    EXPECT_EQ(diagonal.front(), (Vec2{606, 0}));
    // Twenty blocks make 19 steps of 29 to the left and 92 up: 606 - 551 = 55 and 19 * 92 = 1748.
    EXPECT_EQ(diagonal.back(), (Vec2{55, 1748}));
}

}  // namespace
