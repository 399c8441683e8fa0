/*
 * Checks when timers and observers call back, and what happens when they are changed from inside a
 * callback. Local Timers and Observers work without a node, driven by the director's steps and by
 * postNotification().
 */
#include "engine/actions/Actions.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using TimersTest = StageTest;

TEST_F(TimersTest, SchedulingALiveTimerAgainChangesOnlyItsInterval) {
    Timers timers;
    timers.schedule("tick", 1, noting("tick"));
    step(20);
    // The 20 steps already waited still count, and the first callback stays: with an interval of
    // 30 steps, nothing has fired after 29, and "tick" has fired twice after 60.
    timers.schedule("tick", 0.5f, noting("another"));
    step(9);
    EXPECT_EQ(diary, Diary{});
    step(31);
    EXPECT_EQ(diary, (Diary{"tick", "tick"}));
}

TEST_F(TimersTest, AOneShotWithoutDelayRunsInTheNextStepAndMayRenewItself) {
    Timers timers;
    timers.scheduleOnce("once", 0, [&] {
        diary.push_back("first");
        // Renewed from its own callback, the timer waits for the next step, so a delay of 0 cannot
        // loop within one.
        timers.scheduleOnce("once", 0, noting("second"));
    });
    step();
    EXPECT_EQ(takeDiary(), Diary{"first"});
    step(5);
    EXPECT_EQ(diary, Diary{"second"});
}

TEST_F(TimersTest, ATimerFiresAfterAnActionOfTheSameLengthWhereverInTheStepTheyBegan) {
    const auto begin = [&] {
        scene->timers().scheduleOnce("race", 0.2f, noting("timer"));
        scene->runAction(sequence(wait(0.2f), call(noting("action"))));
    };
    // The race begins between steps, inside an action and inside a timer. Its 12 steps are over
    // within 13 in each case.
    const std::function<void()> starts[] = {begin, [&] { scene->runAction(call(begin)); },
                                            [&] { scene->timers().scheduleOnce("start", 0, begin); }};
    for (const auto& start : starts) {
        start();
        step(13);
        EXPECT_EQ(takeDiary(), (Diary{"action", "timer"}));
    }
}

TEST_F(TimersTest, ObserversMayComeAndGoDuringANotification) {
    Observers first, late;
    auto second = std::make_unique<Observers>();
    // Changes take effect within the running notification: the destroyed second observer is
    // skipped, while the late one has to wait for the next.
    first.observe("NEWS", [&] {
        first.stopObserving("NEWS");
        second.reset();
        late.observe("NEWS", noting("late"));
        diary.push_back("first");
    });
    second->observe("NEWS", noting("second"));
    postNotification("NEWS");
    EXPECT_EQ(takeDiary(), Diary{"first"});
    postNotification("NEWS");
    EXPECT_EQ(diary, Diary{"late"});
}
