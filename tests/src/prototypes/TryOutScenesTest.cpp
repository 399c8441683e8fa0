/*
 * Launches the try-out scenes by name and checks what they show, log and animate. The scenes are
 * driven from outside by touches, tilt and the clock, and the outcome is read from the shown
 * texts, the log events and the skeleton. Since log lines pile up, tests that compare them exactly
 * first empty the list, either with takeEvents() or through logged(). Several tests repeat a touch
 * to follow a scene through its whole cycle.
 */
#include <set>

#include "scenes/princess/KVT_Princess.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class TryOutScenes : public PlayTest {
protected:
    SkeletonNode* skeleton() const { return find<SkeletonNode>(); }

    void tapText(std::string_view text) {
        const auto nodes = shownNodes();
        const auto item = std::ranges::find_if(nodes, [&](Node* node) { return factsOf(node).text == text; });
        // A failed assertion here leaves only this helper, so the calling test goes on after the
        // failure is reported.
        ASSERT_NE(item, nodes.end()) << text;
        tap(centerOf(*item));
    }

    /// The log lines since the last call that contain `part`.
    std::vector<std::string> logged(std::string_view part) {
        auto lines = eventNames(EventKind::Log);
        // Empties the events of every kind, not just the log lines returned, so other kinds must
        // be read before this call.
        takeEvents();
        std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
        return lines;
    }

    static constexpr Vec2 kBareSpot{40, 900};
};

TEST_F(TryOutScenes, ChoosingAnAgeReplacesThePrincessAndHerConditions) {
    launch("HelloWorld");
    tapText("30");
    EXPECT_THAT(texts(), Contains("cond_to_sleep"));
    // Held by reference so that the princess can still be asked for her parent after the scene has
    // dropped her.
    const Ref<KVT_Princess> mother = find<KVT_Princess>();

    tapText("03");
    EXPECT_EQ(mother->getParent(), nullptr);
    EXPECT_THAT(texts(), testing::Not(Contains("cond_to_sleep")));

    takeEvents();
    tapText("cond_get_ball");
    EXPECT_THAT(logged("ball"),
                ElementsAre("change condition: cond_get_ball", "start: three_ball", "cond_get_ball"));
}

TEST_F(TryOutScenes, OnlyATouchOnTheBalloonIsLogged) {
    launch("HelloWorld2");
    // The box is taken in the coordinates of the running scene, so it can be used for taps. Two
    // units either side of its left edge separate a miss from a hit.
    const Rect balloon = skeleton()->slotBox("one_balloon_body", *director().getRunningScene());
    tap(Vec2{balloon.x - 2, balloon.y + 2});
    EXPECT_THAT(logged("Touche"), IsEmpty());
    tap(Vec2{balloon.x + 2, balloon.y + 2});
    EXPECT_THAT(logged("Touche"), ElementsAre(StartsWith("------  Touche Attachment ")));
}

TEST_F(TryOutScenes, TheDigitsShowTheClockAndTheTiltIsLogged) {
    launch("LabelTest");
    shiftClock(100);
    tilt(0.25);
    step();
    // The digits are the clock's seconds: the 100 added above on a start of 1800000000, followed
    // by the letter m.
    EXPECT_THAT(texts(), ElementsAre("1800000100m"));
    EXPECT_THAT(eventNames(EventKind::Log), Contains(StartsWith("acc: x = 0.250000, y = ")));
}

TEST_F(TryOutScenes, TheRoutinePlaysInOrderWithTheFollowerOnTheWand) {
    launch("SpineTestA");
    stepSeconds(16);
    auto lines = logged("");
    EXPECT_THAT(lines, Contains("0 event: footstep, 1, 0.500000, pat"));
    // Leaves only the starts and the jump callback, because other events, such as the footsteps,
    // would break up the expected order.
    std::erase_if(lines,
                  [](const std::string& line) { return !line.starts_with("0 start") && line != "jumped!"; });
    EXPECT_THAT(lines,
                ElementsAre("0 start: walk", "jumped!", "0 start: jump", "0 start: run", "0 start: walk",
                            "0 start: run", "0 start: jump", "0 start: walk", "0 start: run"));
    // The follower has no place of its own to check: it must sit exactly on the bone, wherever the
    // animation has moved it by now.
    EXPECT_EQ(find("HelloWorld.png")->getPosition(), skeleton()->findBone("gunTip")->worldPosition());
}

TEST_F(TryOutScenes, TouchesGoRoundBonesSlowMotionAndNormalAndEachBlinks) {
    launch("SpineTestB");
    // Each touch moves on one state, given as bones shown and time scale. The fourth repeats the
    // first and so proves that the cycle closes.
    for (const auto& expected : {std::pair{true, 1.0f}, {true, 0.3f}, {false, 1.0f}, {true, 1.0f}}) {
        tap(kBareSpot);
        EXPECT_EQ(std::pair(skeleton()->showsBones(), skeleton()->getTimeScale()), expected);
        EXPECT_EQ(skeleton()->currentAnimation(1), "animation_blink");
        stepSeconds(1);
        // The blink plays on track 1, beside the main animation, and an empty name means that it
        // has run out within the second.
        EXPECT_EQ(skeleton()->currentAnimation(1), "");
    }
}

TEST_F(TryOutScenes, TouchesDressHerInAllFourDresses) {
    launch("SpineTestC");
    std::set<std::string> worn;
    // The set drops repeats, so forty touches leave plenty of room for each of the four dresses to
    // turn up at least once.
    for (int i = 0; i < 40; ++i) {
        tap(kBareSpot);
        worn.insert(skeleton()->findAttachment("dress_5")->name);
    }
    EXPECT_THAT(worn, ElementsAre("dress_1", "dress_2", "dress_3", "dress_4"));
}

TEST_F(TryOutScenes, TheHandleTurnsRoundOnlyAtTheEndsOfItsStrip) {
    launch("SpineTestD");
    const Node* handle = find("kvt_ui_get_1.png");
    const float left = handle->getWidth() / 2;
    const float right = 640 - left;
    // The handle starts at the left end and may only go right, so the pull of -50 does nothing.
    // The pull of 900 stops at the right end and turns it round: now -60 counts and 30 does not.
    const std::pair<float, float> pullsAndPlaces[] = {{100, left + 100}, {-50, left + 100}, {900, right},
                                                      {-60, right - 60}, {30, right - 60},  {-900, left},
                                                      {8, left + 8}};
    for (const auto& [pull, place] : pullsAndPlaces) {
        drag(centerOf(handle), centerOf(handle) + Vec2{pull, 40}, 1);
        // The drags also move 40 upwards, but the handle must keep its height of 100.
        EXPECT_EQ(handle->getPosition(), (Vec2{place, 100})) << pull;
    }
}

}  // namespace
