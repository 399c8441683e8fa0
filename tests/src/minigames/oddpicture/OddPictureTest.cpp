/*
 * Plays the game of finding the odd picture and checks the rules that choose its place and its
 * look. The bot tells the odd picture from the normal ones, and the hand-driven tests use it to
 * aim their taps. They begin with start(), which also drops the events so far, so that later sound
 * checks see only what the picks cause. The rule tests replace the random numbers with
 * ScriptedDraws.
 */
#include "minigames/oddpicture/OddPictureRules.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/OddPictureBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kOddPicture = 6;
constexpr char kWrongFrame[] = "MiniGames/FindDifferences/select1.png";
constexpr char kRightFrame[] = "MiniGames/FindDifferences/select2.png";

class OddPictureTest : public MiniGameTest {
protected:
    void start() {
        startGame(kOddPicture);
        passStartOverlay();
        takeEvents();
    }

    Node* odd() const { return bot.picture(OddPictureBot::Kind::Odd); }
    Node* normal() const { return bot.picture(OddPictureBot::Kind::Normal); }

    OddPictureBot bot{*this};
};

TEST_F(OddPictureTest, ABotThatComparesThePicturesEarnsTheCoins) {
    std::map<std::size_t, int> firstScoreWithCells;
    const Result result = play(kOddPicture, [&] {
        // try_emplace keeps the first score seen for each grid size. A find is worth 2 points, so
        // the grid grows after every third find until it has 16 cells.
        firstScoreWithCells.try_emplace(bot.grid().size(), shownScore());
        bot();
    });
    EXPECT_THAT(firstScoreWithCells,
                ElementsAre(Pair(4u, 0), Pair(6u, 6), Pair(9u, 12), Pair(12u, 18), Pair(16u, 24)));
    EXPECT_EQ(result.coins, 50);
    EXPECT_EQ(savedInt("GAME_ONE_HIGHSCORE"), result.score);
}

TEST_F(OddPictureTest, DoingNothingEarnsNothing) {
    EXPECT_THAT(play(kOddPicture), FieldsAre(0, 0, 0, 0));
}

TEST_F(OddPictureTest, AWrongPickScoresNothingAndCostsFortyFrames) {
    start();
    // The name is copied because odd() looks the picture up again on each call and will find
    // another one after the grid changes.
    const std::string firstOdd = *factsOf(odd()).picture;
    tap(centerOf(normal()));
    EXPECT_TRUE(shows(kWrongFrame));
    // This tap on the odd picture falls into the pause after the wrong pick, so it must neither
    // score nor make a sound.
    tap(centerOf(odd()));
    step(35);
    EXPECT_TRUE(shows(firstOdd));
    step();
    EXPECT_FALSE(shows(firstOdd));
    EXPECT_FALSE(shows(kWrongFrame));
    EXPECT_EQ(shownScore(), 0);
    // A wrong pick plays touchCorrect.mp3, and a right one plays touchWrong.mp3.
    EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre("touchCorrect.mp3"));

    down(centerOf(odd()));
    EXPECT_GT(find(kRightFrame)->getOpacity(), 200) << "the frame that faded out is back";
}

TEST_F(OddPictureTest, TheEdgeOfAPictureCountsAndTheGapDoesNot) {
    start();
    const Rect box = odd()->getWorldBoundingBox();
    // One unit left of the box is a miss, while its left edge itself is a hit.
    tap({box.x - 1, box.center().y});
    EXPECT_THAT(eventNames(EventKind::Sound), IsEmpty());
    tap({box.x, box.center().y});
    EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre("touchWrong.mp3"));
    EXPECT_EQ(shownScore(), 2);
}

TEST_F(OddPictureTest, ALastPickScoresAndBringsNoNewGrid) {
    start();
    step(2700 - 41);
    const std::string lastOdd = *factsOf(odd()).picture;
    tap(centerOf(odd()));
    step(37);
    ASSERT_FALSE(isGameOver());
    step();
    EXPECT_THAT(showResult(), FieldsAre(2, 2, 1, 1));
    EXPECT_TRUE(shows(lastOdd));
}

TEST(OddPictureRules, TheRowIsDrawnBeforeTheColumnAndLowDrawsPickTheFarLine) {
    // Two lines split at 5, three at 30 and 60, four at 25, 50 and 75. With 9 finds there are
    // three rows and four columns, so 90 picks row 0 and 25 picks column 3.
    const struct {
        int found;
        std::uint32_t rowDraw, columnDraw;
        int row, column;
    } cases[] = {{0, 5, 6, 1, 0},    {2, 6, 5, 0, 1},   {2, 100, 10, 0, 0}, {3, 5, 30, 1, 2},
                 {5, 6, 31, 0, 1},   {6, 60, 61, 1, 0}, {9, 90, 25, 0, 3},  {11, 1, 26, 2, 2},
                 {12, 50, 51, 2, 1}, {40, 75, 76, 1, 0}};
    for (const auto [found, rowDraw, columnDraw, row, column] : cases) {
        ScriptedDraws draws({rowDraw, columnDraw});
        EXPECT_THAT(confirmRuleDifId(found), FieldsAre(row, column)) << found << " found";
    }
}

TEST(OddPictureRules, TwinsComeAfterSixFindsAndByLotAfterTwelve) {
    // Only the cases with 12 finds depend on a draw: 50 gives picture 22 and 51 gives 23. The
    // earlier ones must leave the script untouched.
    ScriptedDraws draws({50, 51});
    const std::pair<int, int> cases[] = {{5, 23}, {6, 22}, {11, 22}, {12, 22}, {12, 23}};
    for (const auto& [found, picture] : cases) EXPECT_EQ(drawNormalPicture(7, found), picture) << found;
}

TEST(OddPictureRules, ASetIsDrawnAgainUntilItIsANewOne) {
    // The first two draws are turned down, so the third decides.
    ScriptedDraws draws({3, 11, 7});
    EXPECT_EQ(getPairId(3), 7);
}

}  // namespace
