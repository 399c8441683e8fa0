/*
 * Plays the game of swiping toys into boxes and checks how the toys are chosen. The bot knows
 * where the front toy is and which move suits it, so the tests can send a right or a wrong swipe
 * on purpose. A swipe makes its sound at once, but the toy scores and new boxes open only when it
 * lands, which is why the tests count frames after a drag. SortingRules is tested apart with
 * scripted draws.
 */
#include "minigames/sorting/SortingRules.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/SortingBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kSorting = 8;

class SortingTest : public MiniGameTest {
protected:
    void start() {
        startGame(kSorting);
        passStartOverlay();
        takeEvents();
    }

    /// The sounds that a swipe makes. Its animation is over on return.
    std::vector<std::string> swipe(Vec2 from, Vec2 move) {
        // Drops earlier events, so that the result holds the sounds of this swipe alone.
        takeEvents();
        drag(from, from + move, 1);
        step(17);
        return eventNames(EventKind::Sound);
    }

    std::size_t boxes() const { return findAll("MiniGames/Sorting/xiangzi.png").size(); }

    SortingBot bot{*this};
};

TEST_F(SortingTest, ABotThatMatchesToysToBoxesEarnsTheCoins) {
    const Result result = play(kSorting, bot);
    EXPECT_GE(result.coins, 40);
    EXPECT_THAT(eventNames(EventKind::Sound), Not(Contains("slWrong.mp3")));
    EXPECT_EQ(savedInt("GAME_THREE_HIGHSCORE"), result.score);
}

TEST_F(SortingTest, BoxesOpenWhenTheSixthAndTheTwelfthToyHaveLanded) {
    start();
    // Each round sorts six toys, five by the bot and the last by hand, so the second round ends
    // with the twelfth. The new box appears on the 14th step after the drag.
    for (std::size_t open : {2, 3}) {
        for (int i = 0; i < 5; ++i) bot();
        drag(bot.frame(), bot.frame() + bot.rightMove(), 1);
        step(13);
        EXPECT_EQ(boxes(), open);
        step();
        EXPECT_EQ(boxes(), open + 1);
    }
}

TEST_F(SortingTest, ASwipeMustBeLongEnoughBeginNearTheStackAndGoTheRightWay) {
    start();
    // The move is worked out once and still fits at the end, because a wrong swipe leaves the same
    // toy in front.
    const Vec2 right = bot.rightMove();
    EXPECT_THAT(swipe(bot.frame(), {64, 0}), IsEmpty());
    // A start at x 455 is just too far from the stack, while 454 below is still accepted.
    EXPECT_THAT(swipe({455, 300}, right), IsEmpty());
    EXPECT_THAT(swipe(bot.frame(), -right), ElementsAre("slWrong.mp3"));
    EXPECT_EQ(shownScore(), 0);
    EXPECT_THAT(swipe({454, 300}, right), ElementsAre(MatchesRegex("slRight[123].mp3")));
    EXPECT_EQ(shownScore(), 1);
}

TEST_F(SortingTest, ATouchMakesOneSwipeAndNoneWhileAToyIsOnItsWay) {
    start();
    down(bot.frame());
    move(bot.frame() + bot.rightMove());
    step(20);
    // The first toy has landed by now, so only the finger that was never lifted keeps this move
    // from counting as a second swipe.
    move(bot.frame() + bot.rightMove() * 2);
    up(bot.frame());
    EXPECT_THAT(eventNames(EventKind::Sound), SizeIs(1));

    drag(bot.frame(), bot.frame() + bot.rightMove(), 1);
    EXPECT_THAT(swipe(bot.frame(), {100, 0}), IsEmpty());
}

TEST_F(SortingTest, AFingerHeldPastTheEndEarnsNothing) {
    start();
    down(bot.frame());
    playUntilOver();
    takeEvents();
    move(bot.frame() + bot.rightMove());
    up(bot.frame());
    EXPECT_THAT(eventNames(EventKind::Sound), Not(Contains(StartsWith("sl"))));
    EXPECT_THAT(showResult(), FieldsAre(0, 0, 0, 0));
}

TEST_F(SortingTest, AToyStillOnItsWayAtTheEndIsNotCounted) {
    start();
    // So few frames are left that the swipe is accepted, with its sound, but the play ends before
    // the toy lands.
    step(2690);
    EXPECT_THAT(swipe(bot.frame(), bot.rightMove()), Contains(StartsWith("slRight")));
    EXPECT_EQ(showResult().score, 0);
}

/// Boxes 0 to 3 show toys 1 to 4, after draws that repeat earlier ones.
SortingRules toysInOrder() {
    // The first 1 is taken, the next 1 repeats it and 2 is taken; 2 and 1 are passed over for 3,
    // then 3 and 1 for 4. The script ends with this function, so callers can set their own rolls.
    const ScriptedDraws draws({1, 1, 2, 2, 1, 3, 3, 1, 4});
    SortingRules rules;
    rules.ConfirmActorId();
    return rules;
}

TEST(SortingRules, TheOddsDependOnTheOpenBoxes) {
    struct Case {
        int boxes;
        std::uint32_t roll;
        int toy;
    };
    // Low rolls favour the newest box. With four boxes, rolls up to 30 give toy 4, up to 60 toy 3,
    // up to 80 toy 2, and higher ones toy 1.
    const Case cases[]{{2, 51, 1}, {2, 50, 2}, {3, 71, 1}, {3, 70, 2}, {3, 41, 2}, {3, 40, 3},
                       {4, 81, 1}, {4, 80, 2}, {4, 61, 2}, {4, 60, 3}, {4, 31, 3}, {4, 30, 4}};
    for (const auto& [boxes, roll, toy] : cases) {
        SortingRules rules = toysInOrder();
        const ScriptedDraws draws(std::deque{roll});
        EXPECT_EQ(rules.nextToy(boxes), toy) << boxes << " boxes, roll " << roll;
    }
}

TEST(SortingRules, AFourthOfAKindIsDrawnAgain) {
    SortingRules rules = toysInOrder();
    // Three draws of 99 give toy 1 three times. The next two would give it again and are turned
    // down, 0 gives toy 2, and the last 99 may give toy 1 once more.
    const ScriptedDraws draws({99, 99, 99, 99, 99, 0, 99});
    for (int toy : {1, 1, 1, 2, 1}) EXPECT_EQ(rules.nextToy(2), toy);
}

}  // namespace
