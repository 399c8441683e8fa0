/*
 * Casts the hook at fish and shells and checks what it catches, how fast it returns and when the
 * points arrive. Instead of aiming, most tests clear the water, cast, and lay a chosen target on
 * the moving hook. A catch passes through stages that the tests time apart: contact, reeling in,
 * and a flight that ends in the score. Two whole plays, one with a bot and one without a cast,
 * cover the results.
 */
#include "minigames/fishing/FishTag.h"
#include "minigames/fishing/MiniGameFishingScene.h"
#include "minigames/fishing/ShellTag.h"
#include "tests/support/MiniGameTest.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/bots/FishingBot.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kFishing = 5;
constexpr char kFish[] = "MiniGames/Fishing/y";
constexpr char kShells[] = "MiniGames/Fishing/beike";

class FishingTest : public MiniGameTest {
protected:
    void startPlaying() {
        startGame(kFishing);
        passStartOverlay();
    }

    MiniGameFishingScene& game() const { return *find<MiniGameFishingScene>(); }
    FishingRod& rod() const { return game().rod(); }

    /// Leaves nothing for the hook to catch.
    void removeFish() {
        for (Node* fish : findByPrefix(kFish)) fish->removeFromParent();
    }

    FishTag* addFish(int kind) { return game().addChild(make<FishTag>(game(), kind)); }

    /// Casts, and puts `thing` on the hook's way `frames` later.
    void castAt(Node* thing, int frames) {
        tap(windowSize().center());
        step(frames);
        thing->setPosition(centerOf(&rod().hook()));
        step();
    }

    // The condition is tried before the first step, so 0 means it already held. A condition that
    // is never met gives 1000, which fails the exact comparisons of the callers.
    int framesUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; frames < 1000 && !done(); ++frames) step();
        return frames;
    }

    int reelSounds() const {
        return static_cast<int>(std::ranges::count(eventNames(EventKind::Sound), "lagan.mp3"));
    }
};

TEST_F(FishingTest, ABotThatAimsEarnsTheCoinsAndEveryCatchLands) {
    startPlaying();
    FishingBot bot(*this);
    playUntilOver([&] {
        bot();
        // A failed ASSERT leaves just this lambda, so the play still runs to its end.
        ASSERT_THAT(findByPrefix(kFish), SizeIs(5));
        ASSERT_THAT(findByPrefix(kShells), SizeIs(Le(2u)));
    });
    // A catch takes 120 frames from the end of the reeling until it scores, so the last one needs
    // this time after the play is over.
    stepSeconds(2);
    for (const Node* fish : findByPrefix(kFish)) {
        EXPECT_EQ(fish->getScaleY(), 1) << "stuck at the end of its flight";
    }

    const Result result = showResult();
    EXPECT_GE(result.coins, 25);
    EXPECT_EQ(savedInt("GAME_FISHING_HIGHSCORE"), result.score);
}

TEST_F(FishingTest, AHookThatOnlySwingsCatchesNothing) {
    startPlaying();
    float widest = 0;
    playUntilOver([&] { widest = std::max(widest, std::abs(rod().hook().getRotation())); });
    EXPECT_EQ(widest, 60);
    stepSeconds(20);
    EXPECT_THAT(findAll("MiniGames/Fishing/pao.png"), IsEmpty());
    EXPECT_THAT(findByPrefix(kShells), IsEmpty());
    EXPECT_THAT(showResult(), FieldsAre(0, 0, 0, 0));
}

TEST_F(FishingTest, AFishIsDrawnAsKindDirectionSpeedHeightAndLead) {
    startPlaying();
    removeFish();
    {
        // The draws come in the order of the test's name. The first, 3, picks the picture y3.png,
        // and the fourth, 400, is used as the height unchanged.
        const ScriptedDraws draws({3, 5, 5, 400, 5});
        game().addOneFishToScene();
    }
    step(10);
    const Node* fish = find("MiniGames/Fishing/y3.png");
    EXPECT_EQ(fish->getPosition(), (Vec2{-108 + 15, 400}));
    EXPECT_EQ(fish->getScaleX(), -1);
}

TEST_F(FishingTest, ABigFishComesUpAtHalfSpeedAndScoresWhenItLands) {
    startPlaying();
    for (const auto& [kind, points, speed] : {std::tuple{5, 2, 6.0f}, {6, 5, 3.0f}}) {
        removeFish();
        const int score = game().getScore();
        castAt(addFish(kind), 20);
        // One step after the contact measures the reeling speed by the distance covered: 6 points
        // a frame for kind 5 and half of that for kind 6.
        const Vec2 hooked = rod().hook().getPosition();
        step();
        EXPECT_NEAR((rod().hook().getPosition() - hooked).length(), speed, 0.01);

        ASSERT_TRUE(stepUntil([this] { return !rod().isReeling(); }));
        // The score changes 120 frames after the reel has stopped, not when the hook comes in.
        EXPECT_EQ(framesUntil([&] { return game().getScore() != score; }), 120);
        EXPECT_EQ(game().getScore(), score + points);
    }
}

TEST_F(FishingTest, AGoldenFishGivesItsSecondsOnTheHookAndThePointsOfItsKind) {
    startPlaying();
    removeFish();
    FishTag* fish = addFish(1);
    fish->makeSpecial();
    castAt(fish, 5);
    step(2);
    // The extra seconds are already there two frames after the contact, while the points need the
    // three seconds below for reeling and landing.
    EXPECT_EQ(shownSeconds(), 49);
    EXPECT_TRUE(shows("MiniGames/Fishing/j5s.png"));
    stepSeconds(3);
    EXPECT_EQ(shownScore(), 2);
}

TEST_F(FishingTest, AShellBitesOnlyOnceItHasFadedIn) {
    startPlaying();
    removeFish();
    ASSERT_TRUE(stepUntil([this] { return find<ShellTag>(); }));
    Node* shell = find<ShellTag>();
    // The shell is put on the hook while it is still fading in, so the first contact catches
    // nothing. No further tap follows, yet the shell is caught later and brings the 10 points.
    step(75);
    castAt(shell, 10);
    EXPECT_FALSE(rod().isCarrying());

    ASSERT_TRUE(stepUntil([this] { return shownScore() > 0; }));
    EXPECT_EQ(shownScore(), 10);
}

TEST_F(FishingTest, TheReelRattlesAgainAfterAPauseAndStopsWithTheHook) {
    startPlaying();
    removeFish();
    // A long cast and the slow kind 6 keep the reel running long enough for three sounds.
    castAt(addFish(6), 80);
    press("pause1.png");
    step(10);
    EXPECT_EQ(reelSounds(), 1);

    press("x1.png");
    ASSERT_TRUE(stepUntil([this] { return reelSounds() == 2; }, 40));
    // The sound repeats every 120 frames while the hook is reeled in. Six more seconds would bring
    // three further sounds if the reel did not stop.
    EXPECT_EQ(framesUntil([this] { return reelSounds() == 3; }), 120);
    stepSeconds(6);
    EXPECT_EQ(reelSounds(), 3);
}

}  // namespace
