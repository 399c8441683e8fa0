/*
 * Flies the bird game one frame at a time, by bot or by scripted touch, and checks the drawing of
 * pickups without a stage. The fixture's helpers build on each other: one starts a flight, one
 * measures the move of a single frame, one lets the bot fly until a pickup enters, and one lays
 * that pickup on the bird. All read the running scene afresh, so they need a started game. The
 * rule tests call the drawing functions directly with scripted random numbers.
 */
#include "minigames/bird/MiniGameBirdFlyScene.h"
#include "minigames/framework/MiniGameUtil.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/BirdBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBirdFlight = 2;
constexpr auto path = MiniGameUtil::getBirdFlyPath;
constexpr Vec2 kFinger{100, 100};

class BirdFlyTest : public MiniGameTest {
protected:
    void takeOff() {
        startGame(kBirdFlight);
        passStartOverlay();
    }

    Bird* bird() const { return find<Bird>(); }
    FrameClock& clock() const { return find<MiniGameBirdFlyScene>()->frameClock(); }

    // Measuring costs one frame of play, so two calls in a row describe two successive frames, and
    // the clock runs on as well.
    Vec2 nextMove() {
        const Vec2 before = bird()->getPosition();
        step();
        return bird()->getPosition() - before;
    }

    /// Flies on until a new group of that picture appears, and returns its first member.
    Node* flyUntilNew(const char* picture) {
        // A group counts as new while its picture is still beyond the right edge of the window.
        // The loop below flies on while the first match is already inside.
        const auto isNew = [](const Node* node) { return centerOf(node).x > windowSize().width; };
        for (BirdBot bot(*this); !isGameOver(); step()) {
            const std::vector<Node*> nodes = findAll(path(picture));
            if (!nodes.empty() && isNew(nodes.front())) return nodes.front()->getParent();
            bot();
        }
        // Throwing ends the test here, so callers need not handle a missing pickup.
        throw std::runtime_error("the bird came down first");
    }

    // Taking the earlier events first leaves the sounds of this one contact for the caller, who
    // compares the whole list.
    void hit(Node* pickup) {
        takeEvents();
        pickup->setPosition(bird()->getPosition());
        step();
    }
};

TEST_F(BirdFlyTest, ABotThatChasesHeartsEarnsTheCoins) {
    BirdBot bot(*this);
    std::size_t mostNodes = 0;
    const Result result = play(kBirdFlight, [&] {
        bot();
        mostNodes = std::max(mostNodes, shownNodes().size());
    });
    EXPECT_GE(result.coins, 25);
    EXPECT_EQ(savedInt("GAME_SIX_HIGHSCORE"), result.score);
    EXPECT_LT(mostNodes, 100u) << "what has been passed is removed";
    EXPECT_THAT(findByPrefix(path("bj")), Each(ResultOf(centerOf, Field(&Vec2::x, Gt(-200)))))
        << "hills come round";
}

TEST_F(BirdFlyTest, TheGlideBeforeTheTapCountsForNothingAndNeitherDoesAFall) {
    startGame(kBirdFlight);
    // A minute is three times the 20 seconds on the clock, yet none are used up, because time
    // starts with the first touch.
    stepSeconds(60);
    EXPECT_EQ(nextMove(), (Vec2{4, 0}));
    EXPECT_EQ(shownSeconds(), 20);

    down(kFinger);
    step();
    EXPECT_EQ(shownSeconds(), 19);
    EXPECT_EQ(shownScore(), 17);

    ASSERT_TRUE(playUntilOver([] {}, 60)) << "the touch that starts the flight does not hold the bird";
    EXPECT_GE(bird()->getPositionY(), 36);
    EXPECT_FALSE(shows(path("xin.png")));
    up(kFinger);
    EXPECT_EQ(showResult().coins, 0);
}

TEST_F(BirdFlyTest, AHoldClimbsUntilTheCeilingOrTheEndOfTime) {
    takeOff();
    down(kFinger);
    EXPECT_EQ(nextMove(), (Vec2{7, 5}));
    ASSERT_TRUE(stepUntil([this] { return bird()->getPositionY() > 1136 - 200 - 36; }));
    // A climb of 4 instead of 5 shows that the hold is already losing its force above a height of
    // 900; 20 frames later the bird is falling.
    EXPECT_EQ(nextMove().y, 4);
    step(20);
    EXPECT_EQ(nextMove().y, -17) << "the finger is still down";

    // Lifting the finger and touching again restores the full climb of 5, so the ceiling ends one
    // hold and not the player's control.
    up(kFinger);
    down(kFinger);
    EXPECT_EQ(nextMove().y, 5);
    cancel();
    EXPECT_EQ(nextMove().y, 3);

    // Taking away the 20 seconds a flight starts with runs the clock out. The step between lets
    // the game notice the end before the time is given back.
    clock().addSeconds(-20);
    step();
    clock().addSeconds(20);
    down(kFinger);
    EXPECT_EQ(nextMove().y, 0) << "time won after the end gives no control back";
}

TEST_F(BirdFlyTest, PickupsChangeTheTimeAndADarkCloudEndsTheFlight) {
    takeOff();
    // The extra time keeps the flight from ending while the loop waits for each kind of picture to
    // appear.
    clock().addSeconds(600);
    for (const auto& [picture, seconds, feedback, sound, kicks] :
         {std::tuple{"xin.png", 3, "add3.png", "WhackBoo_time.mp3", false},
          {"qiqiu1.png", 1, "add1.png", "WhackBoo_normal.mp3", true},
          {"qiqiu2.png", -3, "reduce3.png", "WhackBoo_baohu.mp3", true}}) {
        SCOPED_TRACE(picture);
        // The Ref keeps the pickup alive after the contact removes it, so it can still be asked
        // whether it is on the stage.
        const engine::Ref<Node> pickup = flyUntilNew(picture);
        // This is a copy of the clock, ticked once to match the one step inside hit. What remains
        // between the two clocks is the pickup's own gift, for example exactly 3 for the first
        // picture.
        FrameClock untouched = clock();
        untouched.tick();
        hit(pickup);
        EXPECT_EQ(clock().secondsLeft() - untouched.secondsLeft(), seconds);
        EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre(sound));
        EXPECT_TRUE(shows(path(feedback)));
        EXPECT_FALSE(pickup->isOnStage());
        // Comparing with the flag checks both sides: a balloon throws the bird up by 17, and the
        // heart must not.
        EXPECT_EQ(nextMove().y == 17, kicks);
    }

    hit(flyUntilNew("wuyun.png"));
    EXPECT_TRUE(shows(path("n4.png")));
    down(kFinger);
    EXPECT_EQ(nextMove().x, 0);
    EXPECT_TRUE(playUntilOver([] {}, 60));
    EXPECT_THAT(eventNames(EventKind::Sound), ElementsAre("WhackBoo_boom.mp3"));
}

TEST(BirdRules, TheKindsOfPickupJoinInWithTheDistance) {
    using enum PickupKind;
    constexpr float kStart = 500;
    {
        // The script is empty because up to a distance of 4000 the kind is settled without a draw.
        const ScriptedDraws none({});
        EXPECT_EQ(drawPickupKind(kStart + 4000, kStart), Heart);
    }
    // The rows sit on both sides of each limit. Just past 4000 a draw of 40 is still a heart and
    // 41 a white balloon; past 6000 the hearts end at 25 and the white balloons at 50; past 10000
    // the limits are 20, 40 and 60, with the dark cloud above.
    const std::tuple<float, std::uint32_t, PickupKind> cases[]{
        {4001, 40, Heart},         {4001, 41, WhiteBalloon},  {6000, 99, WhiteBalloon},
        {6001, 25, Heart},         {6001, 26, WhiteBalloon},  {6001, 50, WhiteBalloon},
        {6001, 51, BlackBalloon},  {10000, 99, BlackBalloon}, {10001, 20, Heart},
        {10001, 21, WhiteBalloon}, {10001, 40, WhiteBalloon}, {10001, 41, BlackBalloon},
        {10001, 60, BlackBalloon}, {10001, 61, DarkCloud}};
    for (const auto& [distance, draw, kind] : cases) {
        const ScriptedDraws draws({draw});
        EXPECT_EQ(drawPickupKind(kStart + distance, kStart), kind) << distance << ", " << draw;
    }
}

TEST(BirdRules, EachMemberOfAGroupIsSpacedFromTheStartOfTheRow) {
    // The count; rise, spacing and height of each; the way to the next group.
    const ScriptedDraws draws({3, 1, 50, 0, 2, 30, 192, 3, 50, 100, 150});
    const PickupGroup group = drawPickupGroup(PickupKind::BlackBalloon, {72, 88}, 1000);
    // The second member lies 204 past the first, twice the sum of width 72 and spacing 30. The
    // third lies 488 past the first, twice two steps of 72 plus its own 50, so the second's
    // spacing has no part in it. The next group starts 300 further on, twice the last draw.
    EXPECT_THAT(group.members, ElementsAre(FieldsAre(Vec2{1512, 0}, 2), FieldsAre(Vec2{1716, 192}, 4),
                                           FieldsAre(Vec2{2000, 100}, 6)));
    EXPECT_EQ(group.nextGroupX, 2300);
}

}  // namespace
